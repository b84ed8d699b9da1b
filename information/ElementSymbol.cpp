/*
 * Sorts a symbol's runs into letters and indices and joins each group into one box, so the order
 * between the two groups is lost.
 */
#include "ElementSymbol.h"

#include <utility>

namespace sirius {

Box elementSymbol(const FormulaSetter& f, const std::vector<TextRun>& symbol) {
    std::vector<Box> letters;
    std::vector<Box> indices;
    for (const TextRun& run : symbol)
        if (run.subscript)
            indices.push_back(f.scriptText(run.text));
        else
            letters.push_back(run.italic ? f.variable(run.text) : f.text(run.text));
    // No letters at all give an empty row, a box of zero size.
    Box base = letters.size() == 1 ? letters.front() : f.row(std::move(letters));
    if (indices.empty())
        return base;
    return f.subscript(base, indices.size() == 1 ? indices.front() : f.row(std::move(indices)));
}

} // namespace sirius
