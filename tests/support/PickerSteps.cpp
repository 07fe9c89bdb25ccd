#include "kv/testsupport/PickerSteps.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/DataGrid.h"

namespace kvtest {

bool doubleClickPickerRow(QWidget* picker, const QString& codeField, const QString& code)
{
    auto* list = kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1");
    const int index = list->columnOfField(codeField);
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->cellText(r, index).trimmed() == code) {
            const QModelIndex cell = list->model()->index(r, list->viewColumnOf(index));
            list->scrollTo(cell);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
            return true;
        }
    return false;
}

void choosePickerRow(QWidget* dlg, const QString& codeField, const QString& code)
{
    auto* list = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
    if (list->rowCount() == 0) {
        QTimer::singleShot(10, dlg, [dlg, codeField, code] { choosePickerRow(dlg, codeField, code); });
        return;
    }
    doubleClickPickerRow(dlg, codeField, code);
    // The operator presses the OK the picker shows.
    auto* ok = kv::widgetByName<QPushButton>(dlg, u"RzBitBtn2");
    if (!ok->isVisible()) {
        ADD_FAILURE() << "the picker shows no 确定";
        ok->click();
        return;
    }
    QTest::mouseClick(ok, Qt::LeftButton);
}

void pickCustomerRow(kv::DialogScript& dialogs, const QString& code)
{
    dialogs.onModal(QStringLiteral("TCustomerSel"),
                    [code](QWidget* dlg) { choosePickerRow(dlg, QStringLiteral("CustomerID"), code); });
}

void answerChoiceType(kv::DialogScript& dialogs, const QString& caption)
{
    dialogs.onModal(QStringLiteral("ChoiseType"), [caption](QWidget* dlg) {
        for (QRadioButton* r : dlg->findChildren<QRadioButton*>())
            if (r->text() == caption)
                r->click();
        kv::clickButton(dlg, u"RzBitBtn1");
    });
}

} // namespace kvtest
