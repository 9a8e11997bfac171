// "View QVCoder.ini": the settings file opens in the desktop's program for it.
#pragma once

#include <QString>
#include <functional>

class DesktopLauncher;

// The openTextFile hook of the settings engine. The path goes to the desktop launcher as a
// path of its own, never inside a command line, so blanks or shell characters in the program
// folder's path cannot run anything. It answers whether the desktop started a program for it.
std::function<bool(const QString&)> settingsFileViewer(DesktopLauncher& launcher);
