// A main window for the editor module that records what it is told and answers dialogs with
// prepared paths. It records the repaints asked for; a test paints the view itself.
#pragma once

#include "editor/EditorHost.h"

#include <QList>
#include <QRect>
#include <QStringList>

#include <functional>

// Each override below records its call in a public field that a test reads afterwards, and the
// dialogs and local clipboard answer from fields the test sets beforehand; calls not overridden
// here fall to NullEditorHost.
class FakeEditorHost final : public NullEditorHost {
public:
    // One pFileTabTask call. The task is kept as an int so calls compare with == and tabsOf can
    // filter by a plain number.
    struct TabCall {
        int task = 0; // the TabTask's number
        int slot = 0;
        QString text;
        friend bool operator==(const TabCall&, const TabCall&) = default;
    };

    // Only records the area; nothing is painted, so a test that wants pixels paints the view
    // itself.
    void updateView(const QRect& area) override { updates.push_back(area); }
    bool caretShown() const override { return caretVisible; }
    void pFileTabTask(TabTask task, int slot, const QString& text) override
    {
        tabs.push_back({int(task), slot, text});
    }
    void pCaptionSet(const QString& text) override { caption = text; }
    void pShowStandardMessage(int messageId, const QString&) override
    {
        standardMessages.push_back(messageId);
    }
    void pShowErrorMessage(const QString& text) override { balloons.push_back(text); }
    void showAlert(const QString& title, const QString& text) override
    {
        alerts.push_back(title + QStringLiteral(": ") + text);
    }
    // Stored as the flags' int value, so a test compares against the combined number.
    void pViewScrollsUpdate(ScrollUpdates what) override { scrollUpdates.push_back(what.toInt()); }
    void pSetFontHeight(int fontHeight) override { fontHeights.push_back(fontHeight); }
    void pFindShow() override { ++findShown; }
    void pFindStatus(const QString& text) override { findStatus.push_back(text); }
    void showEditorContextMenu(bool libInfoWanted) override
    {
        contextMenus.push_back(libInfoWanted);
    }
    void pPromptToSave(SaveTask task) override { prompts.push_back(int(task)); }
    std::optional<QString> openFileDialog(const QString& title, const QString& folder,
                                          const QStringList& filters) override
    {
        // The comma operator assigns all three. The save dialog writes the same fields, so they
        // hold whichever dialog of either kind came last.
        dialogTitle = title, dialogFolder = folder, dialogFilters = filters;
        // Returns openAnswer as the test left it; an unset optional comes back empty.
        return openAnswer;
    }
    std::optional<QString> saveFileDialog(const QString& title, const QString& folder,
                                          const QString& proposedName,
                                          const QStringList& filters) override
    {
        dialogTitle = title, dialogFolder = folder, dialogFilters = filters;
        proposed = proposedName;
        // Counts save dialogs only; open dialogs leave this unchanged.
        ++saveDialogs;
        return saveAnswer;
    }
    // The purpose is ignored: every purpose gets projectsFolder.
    QString folderForPurpose(int) override { return projectsFolder; }
    // QStringList::value gives an empty string for an index outside the list, so a short or empty
    // list answers "" rather than failing.
    QString recentGet(int index) override { return recent.value(index); }
    void recentAdd(const QString& path) override { recentAdded.push_back(path); }
    void pEditor_Run() override { ++runs; }
    void pKeyPressTone(int key) override
    {
        tones.push_back(key);
        // Called after the key is recorded, so the callback already sees it in tones.
        if (onTone)
            onTone();
    }
    void closeAutoCompletePopUps() override { ++popUpsClosed; }
    // The id is ignored, and localLen is set apart from localText: a test can make the length
    // disagree with the text.
    int localClipboardLen(int clipboardId) override { return localLen; }
    std::string localClipboardGet(int) override { return localText; }

    // The tab tasks of one kind, in order.
    QList<TabCall> tabsOf(int task) const
    {
        // Compares the stored int, so the caller passes int(TabTask::...); order of the original
        // calls is kept.
        QList<TabCall> out;
        for (const TabCall& t : tabs)
            if (t.task == task)
                out.push_back(t);
        return out;
    }

    QList<QRect> updates; // each repaint asked for, in order
    QList<bool> contextMenus; // each editor context menu asked for, with its library item
    bool caretVisible = true;
    QList<TabCall> tabs;
    QString caption;
    QList<int> standardMessages;
    QStringList balloons;
    QStringList alerts;
    QList<int> scrollUpdates;
    QList<int> fontHeights;
    int findShown = 0;
    QStringList findStatus;
    QList<int> prompts;
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    QString dialogTitle, dialogFolder, proposed;
    QStringList dialogFilters;
    int saveDialogs = 0;
    QString projectsFolder;
    QStringList recent;
    QStringList recentAdded;
    int runs = 0;
    QList<int> tones;
    std::function<void()> onTone; // called as each tone is asked for
    int popUpsClosed = 0;
    int localLen = 0;
    std::string localText; // the text of every local clipboard
};
