#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QString>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"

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
    PromotionForm(const PromotionForm&) = delete;
    PromotionForm& operator=(const PromotionForm&) = delete;

    kvtest::ClientSession client;
    kv::Form* form = nullptr;
};
