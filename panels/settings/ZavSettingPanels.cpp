/*
 * Pairs each model's settings panel with its layout configuration and device backend. All
 * behaviour lives in ZavSystemSettingPanel.
 */
#include "panels/settings/ZavSettingPanels.h"

using namespace dravon::settings;

ZavSettingPanel::ZavSettingPanel()     : ZavSystemSettingPanel (configR9(), SettingPanelBackend::forR9()) {}
ZavSettingPanelJ7::ZavSettingPanelJ7() : ZavSystemSettingPanel (configJ7(), SettingPanelBackend::forJ7()) {}
ZavSettingPanelJ4::ZavSettingPanelJ4() : ZavSystemSettingPanel (configJ4(), SettingPanelBackend::forJ4()) {}
ZavSettingPanelK1::ZavSettingPanelK1() : ZavSystemSettingPanel (configK1(), SettingPanelBackend::forK1()) {}
ZavSettingPanelK3::ZavSettingPanelK3() : ZavSystemSettingPanel (configK3(), SettingPanelBackend::forK3()) {}
// K5 reuses the K3 configuration, so it has the K3 layout, but it works through the K5 backend.
ZavSettingPanelK5::ZavSettingPanelK5() : ZavSystemSettingPanel (configK3(), SettingPanelBackend::forK5()) {}
