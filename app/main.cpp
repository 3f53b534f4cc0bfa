// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// The program's entry: the main window in its designed state, then the event loop.
#include "application.h"
#include "ui/main_window/form_main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
#ifdef VFE_PORTABLE
    // The portable folder carries its own Qt, found through its qt.conf. Plugins that the
    // session names, as KDE's names the system Qt's, are of another Qt and must not load.
    qunsetenv("QT_PLUGIN_PATH");
    qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
#endif
    QApplication application(argc, argv);
    setUpApplication();
    Form_Main window;
    window.setVisible(true);
    return QApplication::exec();
}
