#include "UserDataJ7.h"

// Builds the J7 store from the J7 traits and the fixed "ZAV/J7" folder.
UserDataJ7::UserDataJ7() : LocalCacheStore (StoreLayouts::j7(), [] { return juce::String ("ZAV/J7"); }) {}
