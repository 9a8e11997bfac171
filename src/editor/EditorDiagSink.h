// Where the editor's buffer dumps go: the Editor Diagnostics window, while it is shown.
#pragma once

#include <string>

class EditorDiagSink {
public:
    virtual ~EditorDiagSink() = default;
    virtual bool diagShown() const = 0;
    virtual void pUpdate(const std::string& text) = 0;
};
