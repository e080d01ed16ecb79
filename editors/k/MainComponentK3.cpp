/*
 * Builds the K3 main editor from the K-line editor and K3 traits.
 */
#include "editors/k/MainComponentK3.h"

MainComponentK3::MainComponentK3() : KLineEditor (k3EditorTraits()) {}

MainComponentK3::~MainComponentK3() = default;
