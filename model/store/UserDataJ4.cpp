/*
 * Builds the J4 store from the J4 traits and the fixed "ZAV/J4" folder.
 */
#include "UserDataJ4.h"

UserDataJ4::UserDataJ4() : LocalCacheStore (StoreLayouts::j4(), [] { return juce::String ("ZAV/J4"); }) {}
