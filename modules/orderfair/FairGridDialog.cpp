/*
 * Builds the common frame of the editing dialogs and runs their save. A subclass adds its
 * read-only fields above the grid, names the record set through savedSet and may complete it in
 * beforeSave. The dialog closes with mrOk just when btnOkClick has got through every step; cancel
 * closes it without saving.
 */
#include "FairGridDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

TFairGridDialog::TFairGridDialog(const FairGridDialogTexts& texts) : m_texts(texts)
{
    setObjectName(m_texts.formName);
    setCaption(m_texts.caption);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(m_texts.heading, this);
    heading->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(heading);
    m_fields = new QFormLayout;
    layout->addLayout(m_fields);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    layout->addWidget(DBGridEh1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = kv::createButton(this, "btnOk", m_texts.okCaption);
    btnCancel = kv::createButton(this, "btnCancel", m_texts.cancelCaption);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    kv::connect(btnOk, &QPushButton::clicked, this, &TFairGridDialog::btnOkClick);
    kv::connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
    resize(600, 400);
}

TFairGridDialog::~TFairGridDialog() = default;

QLineEdit* TFairGridDialog::addReadOnlyField(const char* name, const QString& caption)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    m_fields->addRow(caption, edit);
    return edit;
}

void TFairGridDialog::doShow()
{
    kv::centreOnMainForm(*this);
    DBGridEh1->setFocus();
}

void TFairGridDialog::btnOkClick()
{
    // Any answer but Yes leaves the dialog open with the edits untouched.
    if (m_texts.askFirst
        && kv::messageDlg(QStringLiteral("请问确定保存修改的内容么？"), kv::MessageKind::Information,
                          kv::MessageButtons::YesNo)
               != kv::mrYes)
        return;
    kv::DataSet* set = savedSet();
    bool saved = false;
    try {
        // The cell still being edited is posted first, otherwise its value would be missing from
        // what is saved.
        if (kv::DataSet* shown = DBGridEh1->dataSet())
            shown->checkBrowseMode();
        beforeSave();
        // A closed set or one without changes counts as saved, and SaveADODataSet is called for
        // pending changes alone.
        saved = !set->isActive() || !set->pendingChanges() || SaveADODataSet(*set);
    } catch (const std::exception&) {
        // An exception from posting, beforeSave or saving ends in the same message as a refused
        // save.
        saved = false;
    }
    if (!saved) {
        kv::messageDlg(QStringLiteral("保存发生异常..."), kv::MessageKind::Error);
        return;
    }
    setModalResult(kv::mrOk);
}
