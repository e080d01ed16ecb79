#include "UserDataK1.h"

// Builds the K1 store on the K-line base with the traits shared with K3.
UserDataK1::UserDataK1() : KLineStore (StoreLayouts::kLine()) {}
