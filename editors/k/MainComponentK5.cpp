/*
 * Builds the K5 main editor from the K-line editor and K5 traits.
 */
#include "editors/k/MainComponentK5.h"

MainComponentK5::MainComponentK5() : KLineEditor (k5EditorTraits()) {}

MainComponentK5::~MainComponentK5() = default;
