// The bitmap data store tool: a file packed into the pixels of a 24-bit picture, shown, copied
// to the clipboard and saved as a bitmap file; and a packed bitmap file unpacked back into the
// file it carries. The work is done by BmpFileStore.
#pragma once

#include <QImage>
#include <QWidget>

class Clock;
class FileDialogs;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class ctlButtonGroup;
class ctlFormSmallStyle;
namespace art {
class ArtRegistry;
}

class frmBmpFileStore final : public QWidget {
    Q_OBJECT
public:
    // Buttons, left to right.
    enum Button { Browse = 0, CopyFile = 1, SavePicture = 2, UnpackPicture = 3 };

    frmBmpFileStore(FileDialogs& dialogs, const art::ArtRegistry& art, const Clock& clock);

    void pShow(QWidget* OwnerForm);
    // Packs the file, shows the picture and its facts and copies the picture to the clipboard.
    // Result 0, or -1 when the file could not be packed (picture and clipboard stay as they were).
    void pFileToClipboard(const QString& FileName, int& Result);
    void cmdCopyFile_Click();
    void ctlButtonGroup1_BtnClick(int ButtonIdx);

    QLineEdit* txtFileName() const { return m_fileName; }
    QPlainTextEdit* txtInfo() const { return m_info; }
    const QImage& picture() const { return m_picture; }
    ctlButtonGroup* buttons() const { return m_buttons; }

private:
    void browse();
    void savePicture();
    void unpackPicture();
    void showInfo(const QString& text);

    FileDialogs& m_dialogs;
    ctlFormSmallStyle* m_frame = nullptr;
    ctlButtonGroup* m_buttons = nullptr;
    QLineEdit* m_fileName = nullptr;
    QLabel* m_pctData = nullptr;
    QPlainTextEdit* m_info = nullptr;
    QImage m_picture;
};
