// The sample programs, built from their assets.
#include "tools/samples/modSamplesPython.h"

#include "tools/ToolAssets.h"

namespace {

struct Sample {
    const char* title;
    const char* asset;
};

// Each sample's first line is a comment holding its title.
constexpr Sample kSamples[modSamplesPython::kSampleCount] = {
    {"Sine Wave Plot", "samples/sample0.py"},
    {"Light Ray Simulation", "samples/sample1.py"},
    {"Circuit Python Blink with Print", "samples/sample2.py"},
};

} // namespace

std::string modSamplesPython::pGetSample(int n)
{
    // The buffer is emptied before n is checked, so an out-of-range n still drops the text of the
    // sample built last, while m_title keeps its old value.
    pBufferInit();
    if (n < 0 || n >= kSampleCount)
        return {};
    m_title = QString::fromLatin1(kSamples[n].title);
    addAsset(kSamples[n].asset);
    return m_bytes;
}

void modSamplesPython::pBufferInit()
{
    m_bytes.clear();
}

void modSamplesPython::pBufferAddLine(const std::string& text)
{
    m_bytes += text;
    // Every line gets a CR, the last one too: a three-line asset gives three CRs.
    m_bytes.push_back('\r');
}

void modSamplesPython::addAsset(const char* path)
{
    // Each line toolAssetLines returns for the asset is added in order.
    for (const std::string& line : toolAssetLines(path))
        pBufferAddLine(line);
}
