// SPDX-FileCopyrightText: 2026 The Velmoric developers
// SPDX-License-Identifier: MIT
// One click of Command1, from the click to the four boxes holding their new texts.
#include "app/application.h"
#include "ui/main_window/form_main.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Benchmarks one Command1 click on a shown main window and checks the four result boxes it fills.
class ClickBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    // Each row names a radio button and its input box, then the texts expected in Text_M,
    // Text_PoP, Text_ToT and Text_RoR, in that order, after the box gets 2.
    void click_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("M = 2") << "Option_M"
                               << "Text_M" << QStringList {"2", "7.8244", "1.8", "4.3469"};
        QTest::newRow("Po/P = 2") << "Option_PoP"
                                  << "Text_PoP" << QStringList {"1.0465", "2", "1.219", "1.6407"};
    }

    void click()
    {
        QFETCH(QString, option);
        QFETCH(QString, box);
        QFETCH(QStringList, results);

        Form_Main window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *choice = window.findChild<QRadioButton *>(option);
        QVERIFY(choice);
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(4, choice->height() / 2));
        auto *input = window.findChild<QLineEdit *>(box);
        QVERIFY(input);
        // Selecting everything first makes the typed 2 replace what the box holds instead of being
        // appended to it.
        input->selectAll();
        QTest::keyClicks(input, QStringLiteral("2"));
        auto *command = window.findChild<QPushButton *>(QStringLiteral("Command1"));
        QVERIFY(command);

        // Only the click is timed. The body may run many times, and each run recomputes from the
        // same input, so the boxes end up as after a single click.
        QBENCHMARK
        {
            QTest::mouseClick(command, Qt::LeftButton);
        }
        QStringList shown;
        for (const char *name : {"Text_M", "Text_PoP", "Text_ToT", "Text_RoR"})
            shown << window.findChild<QLineEdit *>(QLatin1String(name))->text();
        QCOMPARE(shown, results);
    }
};

// QTEST_MAIN supplies main, which creates the application object the widgets need and runs the
// slots above.
QTEST_MAIN(ClickBenchmark)
#include "click_benchmark.moc"
