#include "SimModel.h"

namespace dravon::sim
{
namespace
{
// R6 and R9 share one protocol and differ here only by name. R6/R9 send the aux EQ group last
// (reply byte 11) and the noise gate at bytes 8..10; J7, J4 and the K line send their state bytes
// in order (J4 and the K line have five). The K line keeps the J7 preset layout.
// Columns: code, text, port name, device id; presets, state bytes, controllers;
// speaker EQ, loop write, aux EQ write, chain write, controllers 71/72, Comp and EQ modules;
// state at reply bytes 6..11; first noise gate state byte and count; tuner controllers;
// firmware text, number, device name; K line, module query, Send/Return in the chain, framing,
// answers the second-framing inquiry; then, where it is so, bit 6 of a module byte set = off.
const ModelTraits table[] = {
    { ModelCode::R6, "R6", "ZAV QPX-R6", 1, 7, 6, 124, true, true, true, true, false, true,
      { 0, 2, 3, 4, 5, 1 }, 3, 3, { 11, 12, 71, 72 }, "V1.2.0", 12, "DRAVONR6",
      false, false, false, Framing::first, false },
    { ModelCode::R9, "R9", "ZAV QTA-R9", 2, 7, 6, 124, true, true, true, true, false, true,
      { 0, 2, 3, 4, 5, 1 }, 3, 3, { 11, 12, 71, 72 }, "V1.2.0", 12, "DRAVONR9",
      false, false, false, Framing::first, false },
    { ModelCode::J4, "J4", "ZAV QTA-J4", 3, 7, 5, 116, false, false, false, false, true, false,
      { 0, 1, 2, 3, 4, -1 }, 2, 3, { 112, 113, 114, 115 }, "V1.1.0", 11, "DRAVONJ4",
      false, false, false, Framing::first, false, true },
    { ModelCode::J7, "J7", "ZAV QTA-J7", 4, 7, 6, 116, false, true, true, false, true, false,
      { 0, 1, 2, 3, 4, 5 }, 2, 4, { 112, 113, 114, 115 }, "V1.3.0", 13, "DRAVONJ7",
      false, false, false, Framing::first, false, true },
    { ModelCode::K1, "K1", "ZAV QTA-K1", 5, 21, 5, 116, false, true, true, true, true, true,
      { 0, 1, 2, 3, 4, -1 }, 2, 3, { 112, 113, 114, 115 }, "V1.0.0", 10, "DRAVONK1",
      true, false, false, Framing::first, false, true },
    { ModelCode::K3, "K3", "ZAV QTA-K3", 6, 21, 5, 116, false, true, true, true, true, true,
      { 0, 1, 2, 3, 4, -1 }, 2, 3, { 112, 113, 114, 115 }, "V1.0.0", 10, "DRAVONK3",
      true, true, false, Framing::first, false, true },
    { ModelCode::K5, "K5", "ZAV QTA-K5", 7, 21, 5, 116, false, true, true, true, true, true,
      { 0, 1, 2, 3, 4, -1 }, 2, 3, { 112, 113, 114, 115 }, "V2.0.0", 20, "DRAVONK5",
      true, true, true, Framing::second, true, true },
    { ModelCode::K5_V1, "K5_V1", "ZAV QTA-K5", 7, 21, 5, 116, false, true, true, true, true, true,
      { 0, 1, 2, 3, 4, -1 }, 2, 3, { 112, 113, 114, 115 }, "V1.0.0", 10, "DRAVONK5",
      true, true, true, Framing::first, true, true },
};
} // namespace

const ModelTraits& traitsOf (ModelCode code)
{
    for (const auto& row : table)
        if (row.code == code)
            return row;
    return table[0];
}

const std::vector<ModelCode>& allModels()
{
    static const std::vector<ModelCode> codes = [] {
        std::vector<ModelCode> all;
        for (const auto& row : table)
            all.push_back (row.code);
        return all;
    }();
    return codes;
}

const ModelTraits* findModel (const std::string& codeText)
{
    for (const auto& row : table)
        if (codeText == row.codeText)
            return &row;
    return nullptr;
}
} // namespace dravon::sim
