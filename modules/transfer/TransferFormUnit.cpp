/*
 * Gives the transfer windows their common base: the description of a document kind, the cached
 * tables, the frame with list and toolbar, the header editors, and the edit, cancel and save
 * steps. A derived form calls buildFrame first, because the list filters need the panel and grid
 * it makes, and then places its editors through HeaderGrid. CDS_main holds the header rows, and
 * its edit state tells whether a document is being changed. sendLog sends a set's pending changes
 * and then accepts them, reloads the document or returns to editing.
 */
#include "TransferFormUnit.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/ChangedElsewhere.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

kv::DocumentKind transferKind(const QString& formName, const QString& caption, const QString& headerTable,
                              const QString& linesTable, const QString& numberPrefix, const QString& menuItem,
                              const QString& rightsPrefix)
{
    using kv::isSetTrimmed;
    using kv::notSetTrimmed;
    using kv::ToolbarState;
    kv::DocumentKind k;
    k.formName = formName;
    k.caption = caption;
    k.headerTable = headerTable;
    k.linesTable = linesTable;
    k.numberPrefix = numberPrefix;
    k.menuItem = menuItem;
    k.rightsPrefix = rightsPrefix;
    k.addRights({{"btnSave", "001"},
                 {"btnNew", "002"},
                 {"btnEdit", "003"},
                 {"BtnCancel", "004"},
                 {"btnDelete", "005"},
                 {"confirm", "006"},
                 {"Execute", "007"},
                 {"Stop", "008"},
                 {"btnLocate", "009"},
                 {"BtnPrint", "011"}});
    // Each rule names buttons, the state they need and the header flags that must hold with it.
    // With Checked set but neither Stop nor Executed, Execute is the one button open among the
    // Document rules; once Stop is set, none of them is. btnClose is in no rule.
    k.toolbar = {
        {{QStringLiteral("btnSave"), QStringLiteral("BtnCancel")}, ToolbarState::Editing},
        {{QStringLiteral("btnNew"), QStringLiteral("btnLocate"), QStringLiteral("BtnPrint"),
          QStringLiteral("btnrefresh")},
         ToolbarState::NotEditing},
        {{QStringLiteral("btnEdit"), QStringLiteral("btnDelete")},
         ToolbarState::Document,
         {notSetTrimmed("Checked"), notSetTrimmed("Stop")}},
        {{QStringLiteral("confirm")},
         ToolbarState::Document,
         {notSetTrimmed("Checked"), notSetTrimmed("Stop"), notSetTrimmed("Executed")}},
        {{QStringLiteral("Execute")},
         ToolbarState::Document,
         {isSetTrimmed("Checked"), notSetTrimmed("Executed"), notSetTrimmed("Stop")}},
        {{QStringLiteral("Stop")}, ToolbarState::Document, {notSetTrimmed("Stop"), notSetTrimmed("Checked")}},
    };
    return k;
}

TTransferForm::TTransferForm(kv::DocumentKind kind) : m_kind(std::move(kind))
{
    // The parameter has been moved from, so everything below reads m_kind.
    setObjectName(m_kind.formName);
    setCaption(m_kind.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    // As children of the form the sets can be found by sendLog through findChildren, and they are
    // deleted with the form.
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_main = set("CDS_main");
    Route = set("Route");
    SpList = set("SpList");
    StorageList = set("StorageList");
    guige1 = set("guige1");
    guige2 = set("guige2");
    for (const auto& [table, cache] :
         {std::pair{Route, "Route"}, std::pair{SpList, "SpList"}, std::pair{StorageList, "StorageList"},
          std::pair{guige1, "guige1"}, std::pair{guige2, "guige2"}})
        LoadCacheTable(*table, QString::fromLatin1(cache), QString::fromLatin1(cache) + QStringLiteral("内存表加载"));
    if (kv::MainWindow* main = kv::mainWindow())
        m_userName = main->UserName.trimmed();
}

TTransferForm::~TTransferForm() = default;

void TTransferForm::addLookup(kv::DataSet* on, const char* name, kv::DataSet* from, const char* key,
                              const char* fromKey, const char* result, const char* label)
{
    on->addLookupField(QString::fromLatin1(name), kv::FieldType::String, 60, from, QString::fromLatin1(key),
                       QString::fromLatin1(fromKey), QString::fromLatin1(result), QString::fromUtf8(label));
}

QVBoxLayout* TTransferForm::buildFrame()
{
    auto* layout = new QHBoxLayout(this);
    ListPanel = new QWidget(this);
    ListPanel->setObjectName(QStringLiteral("ListPanel"));
    m_listLayout = new QVBoxLayout(ListPanel);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), ListPanel);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("Checked"), QStringLiteral("审核"), 40));
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 100);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);
    DBGridEh1->setDataSet(CDS_main);
    m_listLayout->addWidget(DBGridEh1);
    layout->addWidget(ListPanel, 1);

    auto* right = new QVBoxLayout;
    layout->addLayout(right, 3);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    right->addWidget(ToolBar1);
    // Each entry holds the address of a button member, so the loop below both creates the button
    // and stores it. A null action connects nothing in the loop: btnClose gets its own handler
    // after it, and BtnPrint gets none here.
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;
        void (TTransferForm::*action)();
    } tools[] = {
        {&btnSave, "btnSave", "保存F2", &TTransferForm::btnSaveClick},
        {&btnNew, "btnNew", "新增", &TTransferForm::btnNewClick},
        {&btnEdit, "btnEdit", "修改", &TTransferForm::btnEditClick},
        {&BtnCancel, "BtnCancel", "取消", &TTransferForm::BtnCancelClick},
        {&btnDelete, "btnDelete", "删除", &TTransferForm::btnDeleteClick},
        {&confirm, "confirm", "审核", &TTransferForm::confirmClick},
        {&Execute, "Execute", "执行", &TTransferForm::ExecuteClick},
        {&Stop, "Stop", "终止", &TTransferForm::StopClick},
        {&btnLocate, "btnLocate", "查找", &TTransferForm::btnLocateClick},
        {&BtnPrint, "BtnPrint", "打印", nullptr},
        {&btnrefresh, "btnrefresh", "刷新", &TTransferForm::btnrefreshClick},
        {&btnClose, "btnClose", "关闭", nullptr},
    };
    for (const auto& t : tools) {
        *t.button = ToolBar1->addButton(QString::fromLatin1(t.name), QString::fromUtf8(t.caption));
        // The action is copied into the lambda because the tools table ends with this method.
        // Called through a pointer to a virtual method, a derived form's override is the one that
        // runs.
        if (t.action != nullptr)
            kv::connect(*t.button, &QToolButton::clicked, this,
                        [this, action = t.action] { kv::guard([this, action] { (this->*action)(); }); });
    }
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { close(); });
    return right;
}

void TTransferForm::addListFilters(const std::function<void()>& reload)
{
    // An unset flag may be stored as 0 or as null, so the unset filters accept both; checked=0
    // alone would hide documents whose flag was never written.
    const struct {
        const char* title;
        const char* set;
        const char* unset;
        const char* button;
        QString setFilter;
        QString unsetFilter;
    } filters[] = {
        {"审核", "审核", "未审核", "btnCheckFilter", QStringLiteral("checked=1"),
         QStringLiteral("(checked=0) or (checked is null)")},
        {"执行", "执行", "未执行", "btnExecuteFilter", QStringLiteral("Executed=1"),
         QStringLiteral("(Executed=0) or (Executed is null)")},
    };
    for (const auto& f : filters) {
        auto* group = new QGroupBox(QString::fromUtf8(f.title), ListPanel);
        auto* row = new QHBoxLayout(group);
        auto* set = new QRadioButton(QString::fromUtf8(f.set), group);
        auto* unset = new QRadioButton(QString::fromUtf8(f.unset), group);
        auto* all = new QRadioButton(QStringLiteral("全部"), group);
        all->setChecked(true);
        auto* replace = new QPushButton(QStringLiteral("Replace"), group);
        replace->setObjectName(QString::fromLatin1(f.button));
        for (QWidget* w : std::initializer_list<QWidget*>{set, unset, all, replace})
            row->addWidget(w);
        m_listLayout->addWidget(group);
        kv::connect(
            replace, &QPushButton::clicked, this,
            [this, set, unset, reload, setFilter = f.setFilter, unsetFilter = f.unsetFilter] {
                kv::guard([&] {
                    // When neither the set nor the unset button is checked, the choice is 全部 and
                    // the filter is empty, which leaves filtering off.
                    const QString filter = set->isChecked() ? setFilter : unset->isChecked() ? unsetFilter : QString();
                    // Both groups write the one filter of CDS_main, so the button pressed last
                    // replaces the other group's choice. Filtering is off while the text changes,
                    // and reload follows because another document may now be the current one.
                    CDS_main->setFiltered(false);
                    CDS_main->setFilter(filter);
                    CDS_main->setFiltered(!filter.isEmpty());
                    reload();
                });
            });
    }
    DBGridEh1->setTitleButtons(true);
    kv::connect(DBGridEh1, &kv::DataGrid::titleClick, this,
                [this](int, const QString& field) { kv::guard([this, field] { ToggleIndexSort(CDS_main, field); }); });
}

void TTransferForm::HeaderGrid::place(const QString& label, QWidget* editor)
{
    // Four pairs of label and editor fill a row of eight columns. With at = 5 the label goes to
    // row 1, column 2 and the editor to column 3.
    grid->addWidget(new QLabel(label), at / 4, (at % 4) * 2);
    grid->addWidget(editor, at / 4, (at % 4) * 2 + 1);
    ++at;
}

kv::DBEdit* TTransferForm::readOnlyEdit(QWidget* parent, const char* name, const char* field)
{
    auto* edit = new kv::DBEdit(QString::fromLatin1(name), parent);
    edit->bind(CDS_main, QString::fromLatin1(field));
    edit->setReadOnly(true);
    edit->setProperty("kvAlwaysReadOnly", true);
    return edit;
}

QLineEdit* TTransferForm::totalBox(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    return edit;
}

void TTransferForm::placePeopleAndStates(HeaderGrid& grid, QWidget* header)
{
    for (const auto& [name, label, field] :
         {std::tuple{"edtZDR", "制单人", "ZDR"}, std::tuple{"edtZDRQ", "制单日期", "ZDRQ"},
          std::tuple{"edtChecker", "审核人", "Checker"}, std::tuple{"edtCheckTime", "审核日期", "CheckTime"},
          std::tuple{"edtStoper", "终止人", "Stoper"}, std::tuple{"edtStopTime", "终止日期", "StopTime"}})
        grid.place(QString::fromUtf8(label), readOnlyEdit(header, name, field));
    auto* states = new QHBoxLayout;
    for (const auto& [name, caption, field] :
         {std::tuple{"chkChecked", "审核", "Checked"}, std::tuple{"chkExecuted", "执行", "Executed"},
          std::tuple{"chkStop", "终止", "Stop"}}) {
        auto* box = new kv::DBCheckBox(QString::fromLatin1(name), QString::fromUtf8(caption), header);
        box->bind(CDS_main, QString::fromLatin1(field));
        box->setReadOnly(true);
        states->addWidget(box);
    }
    // The states take a row of their own across all eight columns, and at then moves to the start
    // of the following row: row 3 gives at = 16, which is row 4, column 0.
    const int row = grid.nextRow();
    grid.grid->addLayout(states, row, 0, 1, 8);
    grid.at = (row + 1) * 4;
}

void TTransferForm::writeSums(kv::DataSet& lines, QLineEdit* sl, QLineEdit* je, QLineEdit* bzje)
{
    // A set that is not active leaves the sums at zero, so the boxes show 0 and 0.00 instead of
    // keeping an earlier document's totals.
    double sums[3] = {0, 0, 0};
    if (lines.isActive()) {
        // The loop moves the cursor, so the current row is remembered and the controls are held
        // back meanwhile. An empty set may give no valid bookmark, hence the test before going
        // back.
        const kv::Bookmark at = lines.bookmark();
        lines.disableControls();
        for (lines.first(); !lines.eof(); lines.next()) {
            sums[0] += lines.fieldByName(u"SL").asFloat();
            sums[1] += lines.fieldByName(u"JE").asFloat();
            sums[2] += lines.fieldByName(u"BZJE").asFloat();
        }
        if (lines.bookmarkValid(at))
            lines.gotoBookmark(at);
        lines.enableControls();
    }
    if (sl != nullptr)
        sl->setText(QString::number(sums[0]));
    if (je != nullptr)
        je->setText(QString::asprintf("%.2f", sums[1]));
    if (bzje != nullptr)
        bzje->setText(QString::asprintf("%.2f", sums[2]));
}

kv::ButtonEdit* TTransferForm::buttonEdit(QWidget* parent, const char* name)
{
    auto* edit = new kv::ButtonEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    return edit;
}

kv::DBButtonEdit* TTransferForm::codeBox(QWidget* parent, const char* name, const char* codeField,
                                         const char* nameField)
{
    // The box starts on the name field and both field names are remembered, so eventFilter can
    // switch it to the code while it has the focus. It stays read-only until enableCodeBoxes opens
    // it.
    auto* edit = new kv::DBButtonEdit(QString::fromLatin1(name), parent);
    edit->bind(CDS_main, QString::fromLatin1(nameField));
    edit->setReadOnly(true);
    edit->installEventFilter(this);
    m_codeBoxes.append({edit, QString::fromLatin1(codeField), QString::fromLatin1(nameField)});
    return edit;
}

void TTransferForm::enableCodeBoxes(bool edit)
{
    for (const CodeBox& box : m_codeBoxes) {
        box.edit->setReadOnly(!edit);
        box.edit->button()->setEnabled(edit);
    }
}

bool TTransferForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        // Entering a box binds it to the code field, so what is typed lands in the code; leaving
        // it binds the name field again. The event itself is not swallowed but goes on to the base
        // class.
        for (const CodeBox& box : m_codeBoxes)
            if (watched == box.edit)
                box.edit->bind(CDS_main, in ? box.code : box.name);
    }
    return kv::Form::eventFilter(watched, event);
}

QString TTransferForm::headerText(const char* field) const
{
    if (!CDS_main->isActive() || CDS_main->isEmpty())
        return {};
    return CDS_main->fieldByName(field).asString().trimmed();
}

bool TTransferForm::editing() const { return CDS_main->isEditing(); }

void TTransferForm::SetLimit() { kv::ApplyDocumentRights(*this, m_kind); }

QString TTransferForm::listFrom() const
{
    // BillCount is used as a number of days, not of bills: 30 makes the list start thirty days
    // before the server's date. Without a main window it stays 0 and the list starts on the
    // server's current day.
    int days = 0;
    if (kv::MainWindow* main = kv::mainWindow())
        days = main->information().fieldByName(u"BillCount").asInteger();
    return ShortDateText(GetServerDate().addDays(-days));
}

bool TTransferForm::sendLog(kv::DataSet& set, const std::function<bool(const QByteArray&)>& call,
                            const QString& refusal)
{
    // Nothing to send counts as success, so a caller can pass its sets one after another without
    // first testing which of them changed.
    if (!set.isActive() || !set.pendingChanges())
        return true;
    if (call(kv::encodeRecordSet(set.changePacket()))) {
        // Accepting clears the changes the server has taken; left pending, they would be sent
        // again by the next save.
        set.acceptChanges();
        return true;
    }
    ShowWaitMessage(QString());
    // A document another workstation changed since it was read is shown as it is now: the header's
    // row read again, the refused set's changes dropped; a refused header drops the lines' edits too,
    // none of them left pending for a later save.
    const QString bill = number();
    // When the document did change elsewhere, the local edits are gone by now, so editing is not
    // resumed and the caller learns from false that nothing was saved from this set.
    if (kv::ReloadWhenChangedElsewhere(set, bill, QStringLiteral("DJBH"), [this, &set, &bill] {
            if (&set == CDS_main) {
                for (kv::DataSet* lines : findChildren<kv::DataSet*>())
                    if (lines != CDS_main && lines->isActive() && lines->pendingChanges())
                        lines->cancelChanges();
            }
            CDS_main->cancelChanges();
            kv::ReadRowAgain(*CDS_main, bill);
        })) {
        ControlBtnState();
        return false;
    }
    // Any other refusal keeps the changes pending and makes sure the header is in editing, so the
    // user can correct the document and save again.
    if (!editing())
        CDS_main->edit();
    kv::messageDlg(refusal, kv::MessageKind::Error, kv::MessageButtons::Ok);
    ControlBtnState();
    return false;
}

void TTransferForm::btnEditClick()
{
    if (number().isEmpty())
        return;
    try {
        // The server's Checked decides, because the local row may predate a check made at another
        // workstation.
        if (CallCheckOperationState(number(), QStringLiteral("Checked"), m_kind.headerTable)) {
            kv::messageDlg(QStringLiteral("该单据已审核，操作取消！"), kv::MessageKind::Error);
            return;
        }
        CDS_main->edit();
    } catch (const kv::EAbort&) {
        throw;
    } catch (const std::exception&) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        ControlBtnState();
        // After the message the failure goes on as an abort, so code that follows this call does
        // not carry on as if the document were open for editing.
        throw kv::EAbort();
    }
    ControlBtnState();
}

bool TTransferForm::cancelDocument(std::initializer_list<kv::DataSet*> details, const QString& question)
{
    // An answer other than yes returns false before anything is changed, so the document stays in
    // editing with its changes.
    if (kv::messageDlg(question.isEmpty() ? QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？")
                                          : question,
                       kv::MessageKind::Confirmation, kv::MessageButtons::YesNo)
        != kv::mrYes)
        return false;
    // A new document's number has to go to CallGetInNumber before cancelChanges, which drops the
    // inserted row together with its number.
    if (CDS_main->state() == kv::DataSetState::Insert && !number().isEmpty())
        CallGetInNumber(m_kind.numberPrefix, number());
    CDS_main->cancelChanges();
    for (kv::DataSet* set : details)
        if (set->isActive())
            set->cancelChanges();
    return true;
}

// Freeing the form on close also deletes the sets it owns, so an override with windows showing
// those sets closes them before calling this one.
void TTransferForm::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }
