/*
 * Builds the K1 main editor from the K-line editor and K1 traits.
 */
#include "editors/k/MainComponentK1.h"

MainComponentK1::MainComponentK1() : KLineEditor (k1EditorTraits()) {}

MainComponentK1::~MainComponentK1() = default;
