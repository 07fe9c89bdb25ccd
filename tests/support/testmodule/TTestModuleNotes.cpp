/*
 * Builds an MDI child around a single line edit and registers its class by name; without a doClose
 * it keeps the default close action.
 */
#include "TTestModuleNotes.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "kv/rtlcore/ClassRegistry.h"

TTestModuleNotes::TTestModuleNotes()
{
    setObjectName(QStringLiteral("TestModuleNotes"));
    setCaption(QStringLiteral("测试备注"));
    setFormStyle(kv::FormStyle::MdiChild);
    auto* layout = new QVBoxLayout(this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    layout->addWidget(Edit1);
}

KV_REGISTER_CLASS(TTestModuleNotes)
