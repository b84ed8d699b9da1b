#pragma once

#include "FormulaSetter.h"
#include "InformationText.h"

#include <vector>

namespace sirius {

// An orbital element's symbol from the table, set as in a formula: Latin
// letters in italics and Greek ones upright, as the file marks them, and the
// index below at script size ("a_A" written out).
Box elementSymbol(const FormulaSetter& f, const std::vector<TextRun>& symbol);

} // namespace sirius
