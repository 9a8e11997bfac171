// modSamplesPython: the three built-in sample programs that File > Open Sample opens as new
// documents, built line by line into one text whose lines end with CR, the line end the editor
// keeps inside documents.
#pragma once

#include <QString>

#include <string>

class modSamplesPython {
public:
    static constexpr int kSampleCount = 3;

    // Builds sample n (0, 1 or 2) and returns its text; "" for any other n, which builds nothing
    // and leaves the title as it was.
    std::string pGetSample(int n);
    // The title of the sample built last: the new document is named title & ".py".
    QString pGetSampleTitle() const { return m_title; }

private:
    void pBufferInit();
    void pBufferAddLine(const std::string& text);
    void addAsset(const char* path);

    QString m_title;
    std::string m_bytes;
};
