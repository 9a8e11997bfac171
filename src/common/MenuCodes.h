// The numbered codes of the menus: menu-bar commands, context-menu items, their owners and kinds.
#pragma once

// The command numbers that the menu bar hands to the main window's pMenuEvents. Numbers 39 to 46,
// 49 and 50 are never sent; the dispatcher treats them, and anything above 51, as no command.
enum class MenuCommand : int {
    FileNew = 0,
    Open = 1,
    Save = 2,
    SaveAs = 3,
    CloseDoc = 4,
    Exit = 5,
    FileOpenSample = 6,
    FileOpenRecent = 7,
    FileExplorer = 8,
    Copy = 9,
    Paste = 10,
    Undo = 11,
    Find = 12,
    ZoomIn = 13,
    ZoomOut = 14,
    ZoomReset = 15,
    Preferences = 16,
    CompilerSearch = 17,
    ColorPicker = 18,
    Terminal = 19,
    Clipboards = 20,
    Outline = 21,
    ViewFileExplorer = 22,
    AiAssistant = 23,
    SerialTerm = 24,
    CmdWindow = 25,
    EditorDiagnostics = 26,
    SoundDiag = 27,
    SoundProps = 28,
    WindowsList = 29,
    ProcessList = 30,
    BouncyHouse = 31,
    MoshPit = 32,
    Dance = 33,
    DigitalRain = 34,
    SwissCheeze = 35,
    ColorShifting = 36,
    AnimationStop = 37,
    ColorSchemeSetup = 38,
    HelpMain = 47,
    About = 48,
    GeneralDiagnostics = 51,
};

// The context-menu item codes. Codes 2, 27 to 30 and 38 belong to no menu.
enum class PopUpItemId : int {
    Separator = 1,
    Undo = 3,
    Cut = 4,
    Copy = 5,
    Paste = 6,
    Delete = 7,
    CopyToClipboard1 = 8,
    CopyToClipboard2 = 9,
    CopyToClipboard3 = 10,
    PasteFromClipboard1 = 11,
    PasteFromClipboard2 = 12,
    PasteFromClipboard3 = 13,
    Find = 14,
    ShowLibraryInfo = 15,
    InsertBlankLine = 16,
    Insert2BlankLines = 17,
    Insert3BlankLines = 18,
    TerminalClear = 19,
    TerminalCopyAll = 20,
    Save = 21,
    SaveAs = 22,
    Close = 23,
    OpenFolder = 24,
    MoveTabLeft = 25,
    MoveTabRight = 26,
    ShowFileExplorer = 31,
    ShowOutline = 32,
    ShowClipboard = 33,
    ShowTerminal = 34,
    ShowAiAssistant = 35,
    ShowDucky = 36,
    ShowHealthItems = 37,
};

// Who asked for a context menu; the choice goes back to that owner.
enum class PopUpOwner : int {
    DocumentTab = 1,
    TitleBar = 2,
    Editor = 4,
    Terminal = 5,
};

// The item lists a context menu can be built from (the menuType of the pop-up calls).
enum class PopUpMenuKind : int {
    Editor = 0,
    DocumentTab = 1,
    TitleBar = 2,
    Terminal = 3,
};

// What the main window's save prompt is deciding before it acts.
enum class SaveTask : int {
    Quit = 1,
    CloseDocument = 2,
    OpenSample = 3,
    OpenFile = 4,
};
