#pragma once

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QString>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"

// A text of the tests' UTF-8 source.
inline QString u8(const char* text) { return QString::fromUtf8(text); }

// One window of the promotion module opened on a fresh demo server; closed at the end, whatever it
// still asks then answered Yes.
struct PromotionForm {
    PromotionForm(const kvtest::ClientSessionOptions& options, const QString& className) : client(options)
    {
        client.loadModule(QStringLiteral("PromotionModule"));
        form = client.openForm(className);
    }
    ~PromotionForm()
    {
        client.dialogs().allowMessages(kv::mrYes);
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Picks the date in the calendar the date button of that edit opens.
    void pickDate(QStringView edit, const QDate& date)
    {
        client.dialogs().onModal(QStringLiteral("TSelectDateCon"), [date](QWidget* dates) {
            dates->findChild<QCalendarWidget*>(QStringLiteral("CldDate"))->setSelectedDate(date);
            kv::clickButton(dates, u"btnOk");
        });
        kvtest::FormSteps::clickEditButton(form, edit);
    }
    // Picks the special-sale scheme of that code in the scheme picker the button of that edit opens.
    void pickScheme(QStringView edit, const QString& code)
    {
        client.dialogs().onModal(QStringLiteral("TfrmSelFA"), [code](QWidget* picker) {
            auto* grid = kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1");
            kvtest::FormSteps::whenReady(
                picker, [grid] { return grid->rowCount() > 0; },
                [picker, code] {
                    kvtest::FormSteps::clickRow(picker, u"DBGridEh1", QStringLiteral("SchemeID"), code);
                    kv::clickButton(picker, u"BitBtn1");
                });
        });
        kvtest::FormSteps::clickEditButton(form, edit);
    }

    PromotionForm(const PromotionForm&) = delete;
    PromotionForm& operator=(const PromotionForm&) = delete;

    kvtest::ClientSession client;
    kv::Form* form = nullptr;
};
