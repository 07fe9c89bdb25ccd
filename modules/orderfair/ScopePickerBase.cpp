/*
 * Lists candidates for a fair with a tick each and saves the ticked ones as rows of a second
 * record set. On showing, the queries of the derived class fill Temp and open Target. From then on
 * every change of a tick goes through setTicked, which changes the candidate's Sel and adds or
 * removes the matching target row together. Saving looks at Target alone, so the two must not be
 * changed separately.
 */
#include "ScopePickerBase.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"

TScopePickerBase::TScopePickerBase(const ScopePickerTexts& texts) : m_texts(texts)
{
    setObjectName(m_texts.formName);
    setCaption(m_texts.caption);
    Temp = new kv::DataSet(QStringLiteral("Temp"), this);
    Target = new kv::DataSet(QStringLiteral("Target"), this);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(m_texts.heading, this);
    heading->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(heading);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    layout->addWidget(DBGridEh1, 1);
    chkAll = new QCheckBox(QStringLiteral("全选"), this);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    layout->addWidget(chkAll);
    // Left empty here; a derived picker puts its own inputs into it through extraArea, between the
    // list and the buttons.
    m_extra = new QVBoxLayout;
    layout->addLayout(m_extra);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnSave = kv::createButton(this, "btnSave", m_texts.saveCaption);
    btnClose = kv::createButton(this, "btnClose", m_texts.closeCaption);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TScopePickerBase::toggleCurrent);
    // toggled is also emitted when code changes the box, so setChecked runs the same pass over the
    // list as a click.
    kv::connect(chkAll, &QCheckBox::toggled, this, &TScopePickerBase::selectAllChanged);
    kv::connect(btnSave, &QPushButton::clicked, this, &TScopePickerBase::saveClick);
    kv::connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
    resize(420, 460);
}

TScopePickerBase::~TScopePickerBase() = default;

void TScopePickerBase::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TScopePickerBase::doShow()
{
    kv::centreOnMainForm(*this);
    kv::DataSet found;
    try {
        OpenServerQuery(candidateQuery(), QString(), found);
        OpenServerQuery(targetQuery(), QString(), *Target);
    } catch (const std::exception&) {
        // Either query failing ends the showing with this one message, before Temp is rebuilt.
        throw kv::Exception(QStringLiteral("记录加载失败..."));
    }
    Temp->close();
    // The fields are declared anew on each showing; without clearing them first they would be
    // added twice.
    Temp->clearFields();
    Temp->addDataField(QStringLiteral("Sel"), kv::FieldType::String, 1, QStringLiteral("选择"));
    Temp->addDataField(m_texts.codeField, kv::FieldType::String, 20, m_texts.codeTitle);
    Temp->addDataField(m_texts.nameField, kv::FieldType::String, 50, m_texts.nameTitle);
    Temp->addDataField(QStringLiteral("SPDM"), kv::FieldType::String, 20);
    Temp->createDataSet();
    // SPDM is optional in the candidate query. Temp has the field in any case, and it is simply
    // not filled when the query lacks it.
    const bool product = found.findField("SPDM").isValid();
    for (found.first(); !found.eof(); found.next()) {
        Temp->append();
        Temp->fieldByName(u"Sel").setString(QStringLiteral("0"));
        Temp->fieldByName(m_texts.codeField).setString(found.fieldByName(m_texts.codeField).asString().trimmed());
        Temp->fieldByName(m_texts.nameField).setString(found.fieldByName(m_texts.nameField).asString().trimmed());
        if (product)
            Temp->fieldByName(u"SPDM").setString(found.fieldByName(u"SPDM").asString().trimmed());
        Temp->post();
    }
    Temp->acceptChanges();
    Temp->first();
    DBGridEh1->clearColumns();
    DBGridEh1->setDataSet(Temp);
    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("Sel"), QStringLiteral("选择"), 40));
    DBGridEh1->addColumn(m_texts.codeField, m_texts.codeTitle, 90);
    DBGridEh1->addColumn(m_texts.nameField, m_texts.nameTitle, 160);
    if (Temp->isEmpty())
        kv::messageDlg(m_texts.noCandidates, kv::MessageKind::Error);
}

// Works on the current candidate and does not check whether the tick really changes. Callers must
// do so, since ticking a ticked row would append a second target row.
void TScopePickerBase::setTicked(bool ticked)
{
    const QString code = Temp->fieldByName(m_texts.codeField).asString();
    Temp->edit();
    Temp->fieldByName(u"Sel").setString(ticked ? QStringLiteral("1") : QStringLiteral("0"));
    Temp->post();
    if (ticked) {
        Target->append();
        // fillTarget reads the current row of Temp, so Temp must not move between the append and
        // the post.
        fillTarget();
        Target->post();
    } else if (Target->locate(m_texts.codeField, code)) {
        Target->deleteRecord();
    }
}

void TScopePickerBase::toggleCurrent()
{
    if (!Temp->isActive() || Temp->isEmpty())
        return;
    const QString sel = Temp->fieldByName(u"Sel").asString();
    // A value other than "0" or "1" is left as it is.
    if (sel == u"0")
        setTicked(true);
    else if (sel == u"1")
        setTicked(false);
}

void TScopePickerBase::selectAllChanged()
{
    if (!Temp->isActive() || Temp->isEmpty())
        return;
    const bool all = chkAll->isChecked();
    // The loop moves the cursor through all candidates; the bookmark brings the user's row back,
    // and the disabled controls keep the grid from following each step.
    const kv::Bookmark at = Temp->bookmark();
    Temp->disableControls();
    // Only rows whose tick differs are changed. With five candidates and two already ticked,
    // selecting all appends three target rows, not five.
    for (Temp->first(); !Temp->eof(); Temp->next())
        if ((Temp->fieldByName(u"Sel").asString() == u"1") != all)
            setTicked(all);
    Temp->gotoBookmark(at);
    Temp->enableControls();
}

void TScopePickerBase::saveClick()
{
    // Without an open target there is nothing to save, and the dialog closes as confirmed.
    if (!Target->isActive()) {
        setModalResult(kv::mrOk);
        return;
    }
    Target->checkBrowseMode();
    if (!beforeSave())
        return;
    bool saved = false;
    try {
        // With no pending changes the save is not called at all and counts as done, so OK with
        // nothing ticked closes the dialog.
        saved = !Target->pendingChanges() || SaveADODataSet(*Target);
    } catch (const std::exception&) {
        saved = false;
    }
    if (!saved) {
        kv::messageDlg(QStringLiteral("数据保存发生异常，请重新保存..."), kv::MessageKind::Error);
        // No modal result is set, so the dialog stays open with its ticks for another try.
        return;
    }
    setModalResult(kv::mrOk);
}
