/*
 * Moves rule templates from a candidate grid into a bill's lines and writes the reward rows that
 * belong to each line. Checked kinds fill the candidates through KindsClick, the current candidate
 * picks the entry page, and btnAddClick stores the typed or picked reward before it appends the
 * line. ExpressionID ties a line to its rewards: it is the bill number followed by the line
 * number. The window works straight on the line and reward sets given to the constructor, so
 * additions and removals are in those sets before OK is pressed.
 */
#include "FADeltaInputUnit.h"

#include <tuple>

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "PromotionMessages_p.h"
#include "SelectSPListUnit.h"

namespace {

void infoBox(const QString& text) { kv::messageDlg(text, kv::MessageKind::Information); }

// Builds an empty two-column set in memory, 20 characters for the code and 50 for the text. It
// needs no query, so the pickers can empty it and append to it from the start. The owner passed in
// owns the set.
kv::DataSet* codeNameList(QObject* owner, const char* name, const char* code, const char* text)
{
    auto* set = new kv::DataSet(QString::fromLatin1(name), owner);
    set->addDataField(QString::fromLatin1(code), kv::FieldType::String, 20);
    set->addDataField(QString::fromLatin1(text), kv::FieldType::String, 50);
    set->createDataSet();
    return set;
}

} // namespace

// The line set and the reward sets are kept as pointers, not copied, and stay the caller's; they
// must outlive this window.
TFADeltaInputFrm::TFADeltaInputFrm(const QString& number, kv::DataSet* lines, const RewardPages::Sets& rewards,
                                   QWidget* parent)
    : kv::Form(parent), m_number(number), m_lines(lines), m_rewards(rewards)
{
    setObjectName(QStringLiteral("FADeltaInputFrm"));
    setCaption(QStringLiteral("促销方案明细输入"));
    resize(1100, 620);
    FA_BaseCode = new kv::DataSet(QStringLiteral("FA_BaseCode"), this);
    FA_Expression = new kv::DataSet(QStringLiteral("FA_Expression"), this);
    // FA_BaseCode is loaded here because doShow builds the list of kinds from it.
    LoadCacheTable(*FA_BaseCode, QStringLiteral("FA_BaseCode"), QStringLiteral("FA_BaseCode内存表加载"));
    LoadCacheTable(*FA_Expression, QStringLiteral("FA_Expression"), QStringLiteral("FA_Expression内存表加载"));
    // Unlike the two sets below, this one is not created with columns; it gets them from the query
    // in KindsClick. Until a kind is checked it is inactive, which is why its readers test
    // isActive first.
    Candidates = new kv::DataSet(QStringLiteral("Candidates"), this);
    Gifts = codeNameList(this, "Gifts", "VIPGiftsCode", "VIPGiftsName");
    Products = codeNameList(this, "Products", "ProductID", "ProductName");

    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    cxCheckListBox1 = new QListWidget(this);
    cxCheckListBox1->setObjectName(QStringLiteral("cxCheckListBox1"));
    body->addWidget(cxCheckListBox1, 1);

    auto* middle = new QVBoxLayout;
    body->addLayout(middle, 3);
    middle->addWidget(new QLabel(QStringLiteral("待选列表"), this));
    cxGrid1 = new kv::DataGrid(QStringLiteral("cxGrid1"), this);
    cxGrid1->setReadOnly(true);
    cxGrid1->setRowSelect(true);
    cxGrid1->addColumn(QStringLiteral("Code"), QStringLiteral("雏形方案代码"), 100);
    cxGrid1->addColumn(QStringLiteral("FA_BaseCode"), QStringLiteral("基础方案代码"), 90);
    cxGrid1->addColumn(QStringLiteral("Descr"), QStringLiteral("雏形方案名称"), 180);
    // The grid's current row is the set's current record, and that record is what ShowEntryPage
    // and btnAddClick read.
    cxGrid1->setDataSet(Candidates);
    middle->addWidget(cxGrid1, 2);
    auto* entry = new QGroupBox(QStringLiteral("详细信息"), this);
    entry->setObjectName(QStringLiteral("GroupBox1"));
    auto* entryLayout = new QVBoxLayout(entry);
    EntryPages = new QStackedWidget(entry);
    EntryPages->setObjectName(QStringLiteral("EntryPages"));
    entryLayout->addWidget(EntryPages);
    middle->addWidget(entry, 1);
    // Adds a page with one number field to the stack and returns the field. The page's index is
    // simply its place in the order of the calls below.
    const auto valuePage = [this](const char* label, const char* name) {
        auto* page = new QWidget(EntryPages);
        auto* form = new QFormLayout(page);
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QString::fromLatin1(name));
        form->addRow(QString::fromUtf8(label), edit);
        EntryPages->addWidget(page);
        return edit;
    };
    // Adds a page for a picked list: a read-only edit whose button opens a picker, and a grid over
    // the given set. The edit only displays the joined names; addReward takes its data from the
    // set.
    const auto listPage = [this](const char* label, const char* name, kv::DataSet* list, const char* code,
                                 const char* codeTitle, const char* text, const char* textTitle) {
        auto* page = new QWidget(EntryPages);
        auto* box = new QVBoxLayout(page);
        auto* form = new QFormLayout;
        auto* edit = new kv::ButtonEdit(page);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        form->addRow(QString::fromUtf8(label), edit);
        box->addLayout(form);
        auto* grid = new kv::DataGrid(QString::fromLatin1(name) + QStringLiteral("List"), page);
        grid->setReadOnly(true);
        grid->addColumn(QString::fromLatin1(code), QString::fromUtf8(codeTitle), 100);
        grid->addColumn(QString::fromLatin1(text), QString::fromUtf8(textTitle), 180);
        grid->setDataSet(list);
        box->addWidget(grid);
        EntryPages->addWidget(page);
        return edit;
    };
    // The order of these seven pages is a lookup table: ShowEntryPage shows index kind - 1, so
    // kind 1 is the points page at index 0 and kind 7 the discount page at index 6. Adding,
    // dropping or moving a page means changing the kinds in addReward's switch to match. Kinds 4
    // and 6 have no input field, yet their pages must stay to keep the later indexes right.
    edtPoints = valuePage("请输入积分：", "edtPoints");
    edtGifts = listPage("请查找礼品", "edtGifts", Gifts, "VIPGiftsCode", "礼品代码", "VIPGiftsName", "礼品名称");
    edtCash = valuePage("请输入金额：", "edtCash");
    EntryPages->addWidget(AllowedRewardPage(EntryPages, QStringLiteral("允许送储值卡")));
    edtProducts = listPage("请查找商品", "edtProducts", Products, "ProductID", "商品代码", "ProductName", "商品名称");
    EntryPages->addWidget(AllowedRewardPage(EntryPages, QStringLiteral("允许送储值卡")));
    edtZK = valuePage("请输入折扣：", "edtZK");

    auto* moves = new QVBoxLayout;
    body->addLayout(moves);
    moves->addStretch();
    btnAdd = new QPushButton(QStringLiteral("→"), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setToolTip(QStringLiteral("添加到已选列表"));
    btnRemove = new QPushButton(QStringLiteral("←"), this);
    btnRemove->setObjectName(QStringLiteral("btnRemove"));
    btnRemove->setToolTip(QStringLiteral("从已选列表移除"));
    moves->addWidget(btnAdd);
    moves->addWidget(btnRemove);
    moves->addStretch();

    auto* right = new QVBoxLayout;
    body->addLayout(right, 3);
    right->addWidget(new QLabel(QStringLiteral("已选列表"), this));
    cxGrid2 = new kv::DataGrid(QStringLiteral("cxGrid2"), this);
    cxGrid2->setReadOnly(true);
    cxGrid2->setRowSelect(true);
    cxGrid2->addColumn(QStringLiteral("ExpressionCode"), QStringLiteral("雏形方案代码"), 100);
    cxGrid2->addColumn(QStringLiteral("ExpressionName"), QStringLiteral("方案名称"), 160);
    cxGrid2->addColumn(QStringLiteral("Expression"), QStringLiteral("表达式"), 200);
    // Bound to the bill's own line set, so the row selected here is the line that btnRemoveClick,
    // GiftAddClick and ChosenAfterScroll act on.
    cxGrid2->setDataSet(m_lines);
    right->addWidget(cxGrid2, 2);
    auto* chosen = new QGroupBox(QStringLiteral("详细信息"), this);
    chosen->setObjectName(QStringLiteral("GroupBox2"));
    auto* chosenLayout = new QVBoxLayout(chosen);
    ChosenPages = new RewardPages(QStringLiteral("ChosenPages"), m_rewards, chosen);
    chosenLayout->addWidget(ChosenPages);
    right->addWidget(chosen, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    // itemChanged also fires when code changes an item, so filling the list has to block the
    // signal, as doShow does.
    kv::connect(cxCheckListBox1, &QListWidget::itemChanged, this, [this] { KindsClick(); });
    kv::connect(cxGrid1, &kv::DataGrid::cellClick, this, [this] { ShowEntryPage(); });
    kv::connect(btnAdd, &QPushButton::clicked, this, &TFADeltaInputFrm::btnAddClick);
    kv::connect(btnRemove, &QPushButton::clicked, this, &TFADeltaInputFrm::btnRemoveClick);
    kv::connect(cxGrid2, &kv::DataGrid::cellClick, this, [this] { ChosenAfterScroll(); });
    kv::connect(edtGifts, &kv::ButtonEdit::buttonClicked, this, &TFADeltaInputFrm::edtGiftsButtonClick);
    kv::connect(edtProducts, &kv::ButtonEdit::buttonClicked, this, &TFADeltaInputFrm::edtProductsButtonClick);
    kv::connect(btnOK, &QPushButton::clicked, this, &TFADeltaInputFrm::btnOKClick);
    // Cancel closes the window through its modal result alone, while OK goes through btnOKClick,
    // which can refuse.
    setButtonModalResult(btnCancel, kv::mrCancel);

    // The chosen line's gifts: added from the gift picker, deleted under the cursor.
    auto* chosenGifts = ChosenPages->findChild<kv::DataGrid*>(QStringLiteral("ChosenPages_VIPGiftsCode"));
    // The grid was looked up by its object name, so the name above must stay equal to the one
    // RewardPages gives it. ActionsContextMenu makes Qt show the actions added below as the grid's
    // right-click menu.
    chosenGifts->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const auto& [action, name, caption] :
         {std::tuple{&GiftAdd, "GiftAdd", "添加"}, std::tuple{&GiftDelete, "GiftDelete", "删除"}}) {
        *action = new QAction(QString::fromUtf8(caption), chosenGifts);
        (*action)->setObjectName(QString::fromLatin1(name));
        chosenGifts->addAction(*action);
    }
    kv::connect(GiftAdd, &QAction::triggered, this, &TFADeltaInputFrm::GiftAddClick);
    kv::connect(GiftDelete, &QAction::triggered, this, &TFADeltaInputFrm::GiftDeleteClick);
}

void TFADeltaInputFrm::doShow()
{
    // Creating and checking items would emit itemChanged and run KindsClick for items still being
    // set up. The blocker lasts until the method returns.
    const QSignalBlocker quiet(cxCheckListBox1);
    cxCheckListBox1->clear();
    if (FA_BaseCode->isActive())
        for (FA_BaseCode->first(); !FA_BaseCode->eof(); FA_BaseCode->next()) {
            // KindsClick reads the code back from this text as the part before the first dash, so
            // a code must not contain a dash itself. Code 2 with the description "Gift" becomes
            // "2-Gift" and is read back as 2.
            auto* item = new QListWidgetItem(FA_BaseCode->fieldByName(u"Code").asString().trimmed() + QLatin1Char('-')
                                                 + FA_BaseCode->fieldByName(u"Descr").asString().trimmed(),
                                             cxCheckListBox1);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Qt draws a check box only once an item has a check state, so even the unchecked
            // state has to be set.
            item->setCheckState(Qt::Unchecked);
        }
}

// Queries the candidates again for the whole set of checked kinds on each change, rather than
// adding or removing the rows of one kind.
void TFADeltaInputFrm::KindsClick()
{
    QStringList codes;
    for (int i = 0; i < cxCheckListBox1->count(); ++i)
        if (QListWidgetItem* item = cxCheckListBox1->item(i); item->checkState() == Qt::Checked)
            codes << quotedSql(item->text().section(QLatin1Char('-'), 0, 0));
    // With nothing checked the query would end in an empty "in ()", which is not valid SQL, so the
    // candidates are emptied instead. A set that was never opened is left alone.
    if (codes.isEmpty()) {
        if (Candidates->isActive())
            Candidates->emptyDataSet();
        return;
    }
    // With kinds 1 and 3 checked, the list in the brackets holds these two codes, quoted. A
    // template whose State is null fails the <> comparison in SQL too and does not appear.
    GetBasalData(*Candidates, QStringLiteral("Select * from FA_Expression Where State <>'1'  And FA_BaseCode in (")
                                  + codes.join(QLatin1Char(',')) + QLatin1Char(')'));
    ShowEntryPage();
}

// Turns the candidate's kind into a page index: kind "3" shows index 2, the cash page. A code that
// is not a number converts to 0, and that or a kind above the page count leaves the current page
// as it is.
void TFADeltaInputFrm::ShowEntryPage()
{
    if (!Candidates->isActive() || Candidates->isEmpty())
        return;
    const int page = Candidates->fieldByName(u"FA_BaseCode").asString().trimmed().toInt();
    if (page >= 1 && page <= EntryPages->count())
        EntryPages->setCurrentIndex(page - 1);
}

// Reads the rows by index instead of moving the cursor, so the line selected in the grid stays
// selected.
int TFADeltaInputFrm::GetMaxLineNo() const
{
    int highest = -1;
    if (!m_lines->isActive())
        return highest;
    const int field = m_lines->fieldByName(u"MXXH").index();
    for (int r = 0; r < m_lines->recordCount(); ++r)
        highest = std::max(highest, m_lines->valueAt(r, field).toInt());
    return highest;
}

// A typed number as the reward row of the key; an empty or bad text adds nothing.
bool TFADeltaInputFrm::addValue(QLineEdit* edit, kv::DataSet* rewards, const char* field, const QString& key,
                                const QString& empty)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        infoBox(empty);
        edit->setFocus();
        return false;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) {
        errorBox(QStringLiteral("不是一个有效的浮点型数字！"));
        edit->setFocus();
        return false;
    }
    // The row is appended only after both tests have passed, so a refused entry leaves no
    // half-filled reward row behind.
    rewards->append();
    rewards->fieldByName(u"ExpressionID").setString(key);
    rewards->fieldByName(field).setFloat(value);
    rewards->post();
    return true;
}

// Writes the reward rows for a line that does not exist yet, under the key it is going to get.
// False means the user has been told what is lacking and the line must not be added.
bool TFADeltaInputFrm::addReward(const QString& kind, const QString& key)
{
    const auto addList = [&key](kv::DataSet* list, kv::DataSet* rewards, const char* code, const char* text) {
        if (!list->isActive() || list->isEmpty()) {
            errorBox(QStringLiteral("请选择本次选择的礼品！"));
            return false;
        }
        // Each picked entry becomes a reward row of its own under the same key, so three picked
        // gifts give three rows. The code and text fields have the same names in both sets, so one
        // pair of names serves for reading and writing.
        for (list->first(); !list->eof(); list->next()) {
            rewards->append();
            rewards->fieldByName(u"ExpressionID").setString(key);
            rewards->fieldByName(code).setString(list->fieldByName(code).asString());
            rewards->fieldByName(text).setString(list->fieldByName(text).asString());
            rewards->post();
        }
        return true;
    };
    switch (kind.toInt()) {
    case 1: return addValue(edtPoints, m_rewards.points, "Points", key, QStringLiteral("请输入积分！"));
    case 2: return addList(Gifts, m_rewards.gifts, "VIPGiftsCode", "VIPGiftsName");
    case 3: return addValue(edtCash, m_rewards.cash, "Cash", key, QStringLiteral("请输入现金额！"));
    case 5: return addList(Products, m_rewards.goods, "ProductID", "ProductName");
    case 7: return addValue(edtZK, m_rewards.discount, "ZK", key, QStringLiteral("请输入折扣！"));
    // Kinds without a typed or picked reward, such as 4 and 6, write no row here and still let the
    // line be added.
    default: return true;
    }
}

// Everything that can refuse the addition runs before the line is appended: the candidate, its
// kind, a duplicate template and last the reward entry.
void TFADeltaInputFrm::btnAddClick()
{
    if (!Candidates->isActive() || Candidates->isEmpty()) {
        errorBox(QStringLiteral("没有被选中的记录！操作终止！"));
        return;
    }
    const QString kind = Candidates->fieldByName(u"FA_BaseCode").asString().trimmed();
    if (kind.isEmpty()) {
        errorBox(QStringLiteral("该雏形方案没有基础方案代码，不是一个有效的方案，不能被选中！"));
        return;
    }
    const int highest = GetMaxLineNo();
    const int line = highest < 0 ? 1 : highest + 1;
    const QString key = (m_number + QString::number(line)).trimmed();
    const QString code = Candidates->fieldByName(u"Code").asString();
    // A template may be in the bill once. The codes are compared trimmed, so padding in either set
    // does not hide a duplicate.
    const int codeField = m_lines->fieldByName(u"ExpressionCode").index();
    for (int r = 0; r < m_lines->recordCount(); ++r)
        if (m_lines->valueAt(r, codeField).toString().trimmed() == code.trimmed()) {
            errorBox(QStringLiteral("该方案已经存在已选列表，不需要重新选择！"));
            return;
        }
    // The current row can change without a cell click, by keyboard for instance. This brings up
    // the page whose field addReward is about to read and may put the focus in.
    ShowEntryPage();
    if (!addReward(kind, key))
        return;
    // The template's filter, expression, parameters and table name are copied, so the line carries
    // its own set of them.
    m_lines->append();
    m_lines->fieldByName(u"DJBH").setString(m_number);
    m_lines->fieldByName(u"MXXH").setInteger(line);
    m_lines->fieldByName(u"ExpressionCode").setString(code);
    m_lines->fieldByName(u"ExFilters").setString(Candidates->fieldByName(u"ExFilters").asString());
    m_lines->fieldByName(u"Expression").setString(Candidates->fieldByName(u"expression").asString());
    m_lines->fieldByName(u"Parameters").setString(Candidates->fieldByName(u"Parameters").asString());
    m_lines->fieldByName(u"TableName").setString(Candidates->fieldByName(u"TableName").asString());
    m_lines->fieldByName(u"ExpressionID").setString(key);
    m_lines->post();
    // Appending by code is no cell click, so the reward pages have to be told to follow the new
    // line.
    ChosenAfterScroll();
}

void TFADeltaInputFrm::btnRemoveClick()
{
    if (!m_lines->isActive() || m_lines->isEmpty()) {
        infoBox(QStringLiteral("没有需要移除的方案！"));
        return;
    }
    // The key is taken now because deleting the line moves the cursor to another one.
    const QString key = m_lines->fieldByName(u"ExpressionID").asString().trimmed();
    if (kv::DataSet* rewards = ChosenPages->setOfKind(m_lines->fieldByName(u"FA_BaseCode").asString());
        rewards && rewards->isActive()) {
        // The filter goes off first so that locate searches the whole reward set. Each deletion is
        // followed by a fresh search until no row has the key, since a line can own several.
        rewards->setFiltered(false);
        while (rewards->locate(QStringLiteral("ExpressionID"), key))
            rewards->deleteRecord();
    }
    m_lines->deleteRecord();
    ChosenAfterScroll();
}

void TFADeltaInputFrm::ChosenAfterScroll()
{
    if (m_lines->isActive() && !m_lines->isEmpty())
        ChosenPages->showLine(m_lines->fieldByName(u"FA_BaseCode").asString(),
                              m_lines->fieldByName(u"ExpressionID").asString().trimmed());
}

void TFADeltaInputFrm::edtGiftsButtonClick()
{
    TSelectGiftFrm picker;
    if (picker.showModal() != kv::mrOk)
        return;
    // A confirmed pick replaces the previous one instead of adding to it; a cancelled picker has
    // returned above and leaves the earlier pick in place.
    Gifts->emptyDataSet();
    QStringList names;
    for (picker.Temp->first(); !picker.Temp->eof(); picker.Temp->next()) {
        Gifts->append();
        Gifts->fieldByName(u"VIPGiftsCode").setString(picker.Temp->fieldByName(u"Code").asString());
        Gifts->fieldByName(u"VIPGiftsName").setString(picker.Temp->fieldByName(u"Name").asString());
        Gifts->post();
        names << picker.Temp->fieldByName(u"Name").asString();
    }
    edtGifts->setText(names.join(QLatin1Char(',')));
}

// Adds picked gifts to the selected line at once, without going through the entry page or its
// Gifts set.
void TFADeltaInputFrm::GiftAddClick()
{
    kv::DataSet* gifts = m_rewards.gifts;
    if (!m_lines->isActive() || m_lines->isEmpty() || !gifts->isActive())
        return;
    const QString key = m_lines->fieldByName(u"ExpressionID").asString().trimmed();
    TSelectGiftFrm picker;
    if (picker.showModal() != kv::mrOk)
        return;
    // A line holds a gift once: one the line has already is skipped.
    QStringList present;
    const int codeField = gifts->fieldByName(u"VIPGiftsCode").index();
    for (int r = 0; r < gifts->recordCount(); ++r)
        present << gifts->valueAt(r, codeField).toString().trimmed();
    for (picker.Temp->first(); !picker.Temp->eof(); picker.Temp->next()) {
        const QString code = picker.Temp->fieldByName(u"Code").asString().trimmed();
        if (present.contains(code))
            continue;
        // Recording the code as it is added also skips a gift that occurs twice within the pick
        // itself.
        present << code;
        gifts->append();
        gifts->fieldByName(u"ExpressionID").setString(key);
        gifts->fieldByName(u"VIPGiftsCode").setString(code);
        gifts->fieldByName(u"VIPGiftsName").setString(picker.Temp->fieldByName(u"Name").asString());
        gifts->post();
    }
}

void TFADeltaInputFrm::GiftDeleteClick()
{
    kv::DataSet* gifts = m_rewards.gifts;
    if (gifts->isActive() && !gifts->isEmpty())
        gifts->deleteRecord();
}

// This picker's set also holds goods that were not chosen, so only rows with sel "1" are taken.
// Confirming with none marked empties Products and the edit, and addReward then refuses the entry.
void TFADeltaInputFrm::edtProductsButtonClick()
{
    TProductSel picker;
    picker.SelectMode = QStringLiteral("商品多选");
    if (picker.showModal() != kv::mrOk || !picker.Temp->isActive())
        return;
    Products->emptyDataSet();
    QStringList names;
    for (picker.Temp->first(); !picker.Temp->eof(); picker.Temp->next()) {
        if (picker.Temp->fieldByName(u"sel").asString() != QLatin1String("1"))
            continue;
        Products->append();
        Products->fieldByName(u"ProductID").setString(picker.Temp->fieldByName(u"ProductID").asString());
        Products->fieldByName(u"ProductName").setString(picker.Temp->fieldByName(u"ProductName").asString());
        Products->post();
        names << picker.Temp->fieldByName(u"ProductName").asString();
    }
    edtProducts->setText(names.join(QLatin1Char(',')));
}

// Sets the modal result only when the bill has at least one line; otherwise the window stays open.
void TFADeltaInputFrm::btnOKClick()
{
    if (!m_lines->isActive() || m_lines->isEmpty()) {
        infoBox(QStringLiteral("至少选择一条雏形方案！"));
        return;
    }
    setModalResult(kv::mrOk);
}
