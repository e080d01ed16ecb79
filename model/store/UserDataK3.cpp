#include "UserDataK3.h"

// Builds the K3 store on the K-line base with the traits shared with K1.
UserDataK3::UserDataK3() : KLineStore (StoreLayouts::kLine()) {}
