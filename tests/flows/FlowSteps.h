#pragma once

// The steps the document chains share: a session of the administrator on the demo company, the windows
// opened as the menu opens them, the header's pickers, the lines scanned, the toolbar's buttons
// pressed by their captions and the stock read back through the stock statistics window.
#include <memory>

#include <gtest/gtest.h>

#include <QMap>
#include <QString>
#include <QStringList>

#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"

namespace kv {
class Form;
}

namespace flows {

using namespace kvtest::FormSteps;

inline QString s(const char* text) { return QString::fromUtf8(text); }

// Stock per "product|colour|size".
using Stock = QMap<QString, int>;

class Flow : public ::testing::Test {
protected:
    // Logs the demo company's administrator, who manages every warehouse, in on a fresh demo company.
    void start();

    // The open window of that component name, else the form the module opens for the class.
    kv::Form* window(const char* module, const char* name, const char* className);
    // The open window of that component name; null when none is open.
    kv::Form* openWindow(const char* name);

    // Presses the button of that caption in the window (or dialog).
    static void press(QWidget* window, const char* caption);
    // Presses the toolbar's button and answers the confirmation whose text contains question with Yes.
    void pressAndConfirm(QWidget* window, const char* caption, const char* question);
    // Clicks the button of the header edit and picks the row whose codeField is code in the picker of
    // that class.
    void pick(QWidget* window, const char16_t* edit, const char* picker, const char* codeField, const QString& code);
    // Scans each code once on the window's barcode page.
    void scan(kv::Form* window, const QStringList& codes);
    // Enters the quantities of one product on the window's entry page "明细输入": the product code
    // typed, Enter, Enter in the quantity, and in the size matrix that opens each "colour|size" cell
    // typed, then its "确定".
    void enterLines(kv::Form* window, const QString& product, const Stock& quantities,
                    const char* matrix = "InputProductDelta");
    // The number the window's number edit shows.
    static QString shownNumber(kv::Form* window, const char16_t* edit = u"RZ1");
    // Answers the date dialog of a send, an acceptance or a check with its 确定.
    void answerDate(const char* dialog = "TSelectDateForm");

    // The stock of a warehouse as the stock statistics window "库存统计" shows it, split by colour and
    // size: the window opened, its warehouse picked, both splits ticked, "统计" pressed and the grid read.
    Stock stockShown(const QString& warehouse);
    // The lines the journal booked for a document into or out of a warehouse, per "product|colour|size".
    Stock booked(const QString& number, const QString& warehouse);
    // after - before, the zero entries left out.
    static Stock change(const Stock& before, const Stock& after);

    // The saved lines of a document as "product:colour:size:quantity", in their order.
    QStringList linesOf(const char* table, const QString& number);
    QString db(const QString& sql);

    std::unique_ptr<kvtest::ClientSession> session;
};

} // namespace flows
