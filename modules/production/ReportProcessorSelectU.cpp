/*
 * Lets the user pick processors and turns the pick into a piece of SQL and a caption. The type
 * tree and the search box build m_condition, loadCandidates reads the matching processors into
 * Temp, and okClick decides by mode what is returned: the marked codes, the tree's condition
 * itself, or the codes gathered in temp1. A condition that is not empty starts with "and", so it
 * can follow a "where 1=1". Both candidate grids show the same Temp, so its rows and marks carry
 * over when the mode changes. PickProcessor runs the window and wraps the result for a query on
 * dm1.
 */
#include "ReportProcessorSelectU.h"

#include <functional>

#include <QBoxLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTreeWidgetItem>

#include "kv/data/DataSet.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/CheckTree.h"
#include "kv/widgets/DataGrid.h"

#include "ProductInBaseU.h"

namespace {

// The order matters: listGrid pairs these names with its titles by position, sel must be first to
// get the check box, and Rate must be last so that a list without it simply stops at seven.
// loadCandidates reads each name from its query, so a field added here must be selected there too.
const char* const kFields[] = {"sel",      "ProcessorCode", "ProcessorName",    "typeCode",
                               "TypeName", "CurrencyType",  "CurrencyTypeName", "Rate"};

// Builds an empty list in memory with text fields only; without withRate the set has no Rate field
// at all.
void declareList(kv::DataSet& set, bool withRate)
{
    for (const char* name : kFields)
        if (withRate || QByteArray(name) != "Rate")
            set.addDataField(QString::fromLatin1(name), kv::FieldType::String, 60);
    set.createDataSet();
}

// Builds one of the three lists. The grid is read-only, so marks change only through the code that
// writes sel.
kv::DataGrid* listGrid(const char* name, QWidget* parent, kv::DataSet* set, bool withRate)
{
    auto* grid = new kv::DataGrid(QString::fromLatin1(name), parent);
    grid->setReadOnly(true);
    grid->setRowSelect(true);
    const char* titles[] = {"状态", "加工商代码", "加工商名称", "大类代码", "大类名称", "币种", "币种名称", "汇率"};
    for (int i = 0; i < (withRate ? 8 : 7); ++i) {
        kv::GridColumn c;
        c.fieldName = QString::fromLatin1(kFields[i]);
        c.title = QString::fromUtf8(titles[i]);
        // Index 7 is Rate: it is in the candidate grids but not shown.
        c.visible = i != 7;
        grid->addColumn(c);
    }
    grid->setColumnCheckBox(0);
    grid->setDataSet(set);
    return grid;
}

QPushButton* button(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

TReportProcessorSelect::TReportProcessorSelect(QWidget* owner)
{
    Q_UNUSED(owner);
    setObjectName(QStringLiteral("ReportProcessorSelect"));
    setCaption(QStringLiteral("加工商选择"));
    resize(820, 520);
    TypeTable = new kv::DataSet(QStringLiteral("TypeTable"), this);
    Temp = new kv::DataSet(QStringLiteral("Temp"), this);
    temp1 = new kv::DataSet(QStringLiteral("temp1"), this);
    // Temp holds the candidates of every mode; temp1 holds the chosen ones of the combination
    // mode.
    declareList(*Temp, true);
    declareList(*temp1, false);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* modes = new QGroupBox(QStringLiteral("筛选类别"), this);
    modes->setObjectName(QStringLiteral("RadioGroup1"));
    auto* modeLine = new QHBoxLayout(modes);
    RadioButton1 = new QRadioButton(QStringLiteral("加工商"), modes);
    RadioButton2 = new QRadioButton(QStringLiteral("加工商大类"), modes);
    RadioButton3 = new QRadioButton(QStringLiteral("多类别组合"), modes);
    int n = 1;
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) {
        r->setObjectName(QStringLiteral("RadioButton%1").arg(n++));
        modeLine->addWidget(r);
        // clicked comes from the user only; setChecked in code does not raise it, which is why
        // doShow calls modeClick itself.
        kv::connect(r, &QRadioButton::clicked, this, [this] { modeClick(); });
    }
    RadioButton1->setChecked(true);
    top->addWidget(modes);
    auto* search = new QGroupBox(QStringLiteral("条件查询"), this);
    search->setObjectName(QStringLiteral("GroupBox1"));
    auto* searchLine = new QHBoxLayout(search);
    // These two have another parent than the three mode buttons, so Qt keeps each group exclusive
    // on its own: choosing code or name leaves the mode alone.
    RadioButton4 = new QRadioButton(QStringLiteral("代码"), search);
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
    RadioButton5 = new QRadioButton(QStringLiteral("名称"), search);
    RadioButton5->setObjectName(QStringLiteral("RadioButton5"));
    RadioButton4->setChecked(true);
    edtsp = new QLineEdit(search);
    edtsp->setObjectName(QStringLiteral("edtsp"));
    btnSearch = button("btnSearch", QStringLiteral("查询"), search);
    for (QWidget* w : {static_cast<QWidget*>(RadioButton4), static_cast<QWidget*>(RadioButton5),
                       static_cast<QWidget*>(edtsp), static_cast<QWidget*>(btnSearch)})
        searchLine->addWidget(w);
    top->addWidget(search, 1);
    layout->addLayout(top);

    auto* body = new QHBoxLayout;
    auto* types = new QGroupBox(QStringLiteral("加工商大类"), this);
    types->setObjectName(QStringLiteral("RzGroupBox1"));
    auto* typesLine = new QVBoxLayout(types);
    tv1 = new kv::CheckTree(types);
    tv1->setObjectName(QStringLiteral("tv1"));
    tv1->setHeaderHidden(true);
    typesLine->addWidget(tv1);
    body->addWidget(types, 1);

    m_single = new QGroupBox(QStringLiteral("加工商"), this);
    m_single->setObjectName(QStringLiteral("Panel1"));
    auto* singleLine = new QVBoxLayout(m_single);
    DBGridEh1 = listGrid("DBGridEh1", m_single, Temp, true);
    DBGridEh1->setToolTip(QStringLiteral("鼠标双击选择"));
    singleLine->addWidget(DBGridEh1, 1);
    m_ticks = new QWidget(m_single);
    auto* tickLine = new QHBoxLayout(m_ticks);
    RzShapeButton1 = button("RzShapeButton1", QStringLiteral("全选"), m_ticks);
    RzShapeButton2 = button("RzShapeButton2", QStringLiteral("不选"), m_ticks);
    tickLine->addWidget(RzShapeButton1);
    tickLine->addWidget(RzShapeButton2);
    tickLine->addStretch();
    singleLine->addWidget(m_ticks);
    body->addWidget(m_single, 2);

    m_twoLists = new QWidget(this);
    m_twoLists->setObjectName(QStringLiteral("Panel2"));
    auto* twoLine = new QHBoxLayout(m_twoLists);
    auto* waiting = new QVBoxLayout;
    waiting->addWidget(new QLabel(QStringLiteral("待选列表："), m_twoLists));
    // The same data set as DBGridEh1: a row moved out here is gone from the single list as well.
    DBGridEh2 = listGrid("DBGridEh2", m_twoLists, Temp, true);
    waiting->addWidget(DBGridEh2, 1);
    twoLine->addLayout(waiting, 1);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    btnAllTo = button("btnAllTo", QStringLiteral(">>"), m_twoLists);
    btnTo = button("btnTo", QStringLiteral(">"), m_twoLists);
    btnBack = button("btnBack", QStringLiteral("<"), m_twoLists);
    btnAllBack = button("btnAllBack", QStringLiteral("<<"), m_twoLists);
    for (QPushButton* b : {btnAllTo, btnTo, btnBack, btnAllBack})
        moves->addWidget(b);
    moves->addStretch();
    twoLine->addLayout(moves);
    auto* chosen = new QVBoxLayout;
    chosen->addWidget(new QLabel(QStringLiteral("已选列表："), m_twoLists));
    DBGridEh3 = listGrid("DBGridEh3", m_twoLists, temp1, false);
    chosen->addWidget(DBGridEh3, 1);
    twoLine->addLayout(chosen, 1);
    m_twoLists->setVisible(false);
    body->addWidget(m_twoLists, 3);
    layout->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = button("btnOk", QStringLiteral("确定"), this);
    btnCancel = button("btnCancel", QStringLiteral("取消"), this);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    kv::connect(tv1, &kv::CheckTree::nodeCheckToggled, this, [this](QTreeWidgetItem* node) { ToggleNodeCheck(node); });
    kv::connect(btnSearch, &QPushButton::clicked, this, [this] { searchClick(); });
    // The way to change the mark of a single row, as the grid takes no typing.
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, [this] { markCurrent(); });
    kv::connect(RzShapeButton1, &QPushButton::clicked, this, [this] { markAll(true); });
    kv::connect(RzShapeButton2, &QPushButton::clicked, this, [this] { markAll(false); });
    kv::connect(btnAllTo, &QPushButton::clicked, this, [this] { moveAllTo(); });
    kv::connect(btnTo, &QPushButton::clicked, this, [this] { moveTo(); });
    kv::connect(btnBack, &QPushButton::clicked, this, [this] { moveBack(); });
    kv::connect(btnAllBack, &QPushButton::clicked, this, [this] { moveAllBack(); });
    kv::connect(btnOk, &QPushButton::clicked, this, [this] { okClick(); });
    kv::connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
}

TReportProcessorSelect::~TReportProcessorSelect() = default;

void TReportProcessorSelect::doShow()
{
    kv::Form::doShow();
    ProcessorCondition.clear();
    ProcessorCaption.clear();
    m_condition.clear();
    RadioButton1->setChecked(true);
    // With the first mode checked this only arranges the panels and sends no query.
    modeClick();
    fillTree();
}

void TReportProcessorSelect::fillTree()
{
    // ToggleNodeCheck returns at once while this is set, so check signals raised during the build
    // start no query.
    const QScopedValueRollback building(m_building, true);
    tv1->clear();
    // TypeCodeName packs label and path code into one text, "[code]name|path", which the loop
    // takes apart again.
    GetBasalData(*TypeTable, QStringLiteral("select Code Typecode,Name Typename,Up TypeUp,UPCode LikeCode,'['+Code+']'+"
                                            "Name+'|'+upCode TypeCodeName from M_ProcessorType"));
    QHash<QString, QTreeWidgetItem*> byCode;
    QTreeWidgetItem* top = nullptr;
    for (TypeTable->first(); !TypeTable->eof(); TypeTable->next()) {
        const QString code = TypeTable->fieldByName(u"Typecode").asString().trimmed();
        const QString up = TypeTable->fieldByName(u"TypeUp").asString().trimmed();
        const QString codeName = TypeTable->fieldByName(u"TypeCodeName").asString();
        // Example: "[01]Dyeing|0001" gives the label "[01]Dyeing" and the path code "0001".
        // Searching from the end keeps a bar inside the name in the label.
        const qsizetype bar = codeName.lastIndexOf(u'|');
        // The first row read becomes the root. A later row whose parent is unknown, or has not
        // been read yet, hangs under that root.
        QTreeWidgetItem* parent = top == nullptr ? nullptr : byCode.value(up, top);
        QTreeWidgetItem* node = tv1->addNode(parent, bar < 0 ? codeName : codeName.left(bar));
        node->setData(0, Qt::UserRole, bar < 0 ? QString() : codeName.mid(bar + 1).trimmed());
        byCode.insert(code, node);
        if (top == nullptr)
            top = node;
    }
    // Opens the root and its direct children, so three levels can be seen at the start.
    if (top != nullptr) {
        top->setExpanded(true);
        for (int i = 0; i < top->childCount(); ++i)
            top->child(i)->setExpanded(true);
    }
    // The candidate list starts empty and fills at the first tick or search.
    Temp->emptyDataSet();
}

// Turns the ticks of the tree into m_condition, replacing whatever stood there, a typed search
// included. One ticked type with path code 0001 gives " and ((upcode like '%0001%'))"; further
// ticked types are joined with "or". The caption lists the labels of the same nodes.
QString TReportProcessorSelect::BuildTypeCondition()
{
    QStringList alternatives;
    QStringList captions;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* node) {
        if (kv::CheckTree::nodeState(node) == Qt::Checked) {
            // Its descendants are covered by its path code.
            alternatives
                << QStringLiteral("(upcode like '%")
                       + node->data(0, Qt::UserRole).toString().replace(QStringLiteral("'"), QStringLiteral("''"))
                       + QStringLiteral("%')");
            captions << node->text(0);
            return;
        }
        // Reached for nodes that are not fully checked, so a ticked type below a partly ticked one
        // is still found.
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    for (int i = 0; i < tv1->topLevelItemCount(); ++i)
        walk(tv1->topLevelItem(i));
    if (alternatives.isEmpty()) {
        // Nothing ticked must list nothing; an empty condition would list every processor.
        m_condition = QStringLiteral(" and 1<>1 ");
        ProcessorCaption.clear();
    } else {
        m_condition = QStringLiteral(" and (") + alternatives.join(QStringLiteral(" or ")) + u')';
        ProcessorCaption = QStringLiteral("大类_") + captions.join(u',');
    }
    ProcessorCondition = m_condition;
    return m_condition;
}

// Fills Temp with the processors m_condition allows, each with the mark asked for. The query runs
// before Temp is emptied, so a query that throws leaves the old list standing.
void TReportProcessorSelect::loadCandidates(bool marked)
{
    kv::DataSet rows;
    // arg() works on the fixed text only, before m_condition is appended. The condition is full of
    // percent signs, and one like '%10%' would otherwise be taken for a placeholder. The condition
    // may be followed directly by "order by", since it ends in a blank, a quote or a bracket.
    OpenServerQuery(QStringLiteral("select ProcessorCode,ProcessorName,TypeCode,processortypename TypeName,UPCode,"
                                   "CurrencyType,CurrencyTypeName,Rate,'%1' sel  from VWM_Processor where 1=1 ")
                            .arg(marked ? QStringLiteral("1") : QStringLiteral("0"))
                        + m_condition + QStringLiteral("order by ProcessorCode"),
                    QString(), rows);
    // Keeps the two grids on Temp from following each appended row.
    Temp->disableControls();
    Temp->emptyDataSet();
    for (rows.first(); !rows.eof(); rows.next()) {
        Temp->append();
        for (const char* name : kFields) {
            const QString field = QString::fromLatin1(name);
            Temp->fieldByName(field).setString(rows.fieldByName(field).asString().trimmed());
        }
        Temp->post();
    }
    // The copied rows are the starting state of the list, not pending changes.
    Temp->acceptChanges();
    Temp->first();
    Temp->enableControls();
}

void TReportProcessorSelect::ToggleNodeCheck(QTreeWidgetItem* node)
{
    // The tree is read as a whole, so it does not matter which node changed.
    Q_UNUSED(node);
    if (m_building)
        return;
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    BuildTypeCondition();
    // A failing reload keeps the list as it was.
    IgnoringFailure([this] { loadCandidates(RadioButton2->isChecked()); });
    ShowWaitMessage(QString());
}

void TReportProcessorSelect::searchClick()
{
    const QString text = edtsp->text();
    if (text.trimmed().isEmpty())
        return;
    const QString column =
        RadioButton5->isChecked() ? QStringLiteral("ProcessorName") : QStringLiteral("ProcessorCode");
    // Added to the condition in force, so a search narrows the ticked types, and a second search
    // narrows the first. Example: "A1" by code adds " and ProcessorCode like 'A1%'". The percent
    // sign is appended before quoting, so it ends up inside the literal.
    m_condition +=
        QStringLiteral(" and ") + column + QStringLiteral(" like ") + quotedSql(text.trimmed() + QLatin1Char('%'));
    ProcessorCondition = m_condition;
    // Search hits arrive marked, so confirming right away takes them all.
    loadCandidates(true);
    ProcessorCaption = QStringLiteral("查询_") + text;
}

// Arranges the window for the checked mode: one list with mark buttons, or two lists with move
// buttons. The mark buttons are off in the type mode, where the result is the tree's condition and
// not the marks.
void TReportProcessorSelect::modeClick()
{
    const bool several = RadioButton3->isChecked();
    m_single->setVisible(!several);
    m_twoLists->setVisible(several);
    m_ticks->setVisible(!several);
    const bool types = RadioButton2->isChecked();
    for (QPushButton* b : {RzShapeButton1, RzShapeButton2})
        b->setEnabled(!types);
    // The reload is for a switch made by the user while the window is open.
    if (types && isVisible()) {
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        BuildTypeCondition();
        IgnoringFailure([this] { loadCandidates(true); });
        ShowWaitMessage(QString());
    }
}

void TReportProcessorSelect::markCurrent()
{
    if (!Temp->isActive() || Temp->isEmpty())
        return;
    Temp->edit();
    // Anything other than "1" counts as unmarked and becomes "1".
    Temp->fieldByName(u"sel").setString(Temp->fieldByName(u"sel").asString() == u"1" ? QStringLiteral("0")
                                                                                     : QStringLiteral("1"));
    Temp->post();
}

void TReportProcessorSelect::markAll(bool marked)
{
    if (Temp->isEmpty())
        return;
    Temp->disableControls();
    for (Temp->first(); !Temp->eof(); Temp->next()) {
        Temp->edit();
        Temp->fieldByName(u"sel").setString(marked ? QStringLiteral("1") : QStringLiteral("0"));
        Temp->post();
    }
    // The loop leaves the cursor behind the last row, so the list goes back to its top.
    Temp->first();
    Temp->enableControls();
}

// Looks for a code without moving the list's cursor. Stored codes are trimmed here, so the caller
// must pass a trimmed one.
bool TReportProcessorSelect::holds(kv::DataSet& list, const QString& code)
{
    for (int r = 0; r < list.recordCount(); ++r)
        if (list.valueAt(r, list.fieldByName(u"ProcessorCode").index()).toString().trimmed() == code)
            return true;
    return false;
}

// Copies the current row of from into a new row of list. With allFields it takes each field but
// sel that the target has; without it only code, name and type, so currency and rate stay empty in
// the new row.
void TReportProcessorSelect::appendTo(kv::DataSet& list, kv::DataSet& from, bool allFields)
{
    list.append();
    // Marked whatever the source row says: okClick and buildChosenCondition count only marked
    // rows, so an unmarked row in temp1 would be ignored.
    list.fieldByName(u"sel").setString(QStringLiteral("1"));
    for (const char* name : kFields) {
        const QString field = QString::fromLatin1(name);
        const bool copied = allFields ? field != u"sel" && list.findField(field).isValid()
                                      : field == u"ProcessorCode" || field == u"ProcessorName" || field == u"typeCode"
                                            || field == u"TypeName";
        if (copied)
            list.fieldByName(field).setString(from.fieldByName(field).asString());
    }
    list.post();
}

void TReportProcessorSelect::moveAllTo()
{
    // Settled once before the loop, because the target is no longer empty after the first row.
    // Into an empty list the rows go with all its fields and without a duplicate check.
    const bool whole = temp1->isEmpty();
    for (Temp->first(); !Temp->eof(); Temp->next())
        if (whole || !holds(*temp1, Temp->fieldByName(u"ProcessorCode").asString().trimmed()))
            appendTo(*temp1, *Temp, whole);
    Temp->emptyDataSet();
}

void TReportProcessorSelect::moveTo()
{
    if (Temp->isEmpty())
        return;
    // A processor already chosen is not added again, but its row still leaves the waiting list.
    if (!holds(*temp1, Temp->fieldByName(u"ProcessorCode").asString().trimmed()))
        appendTo(*temp1, *Temp, false);
    Temp->deleteRecord();
}

void TReportProcessorSelect::moveBack()
{
    if (temp1->isEmpty())
        return;
    // The same rule in the other direction: a code already waiting is only removed from the chosen
    // list.
    if (!holds(*Temp, temp1->fieldByName(u"ProcessorCode").asString().trimmed()))
        appendTo(*Temp, *temp1, false);
    temp1->deleteRecord();
}

void TReportProcessorSelect::moveAllBack()
{
    const bool whole = Temp->isEmpty();
    for (temp1->first(); !temp1->eof(); temp1->next())
        if (whole || !holds(*Temp, temp1->fieldByName(u"ProcessorCode").asString().trimmed()))
            appendTo(*Temp, *temp1, whole);
    temp1->emptyDataSet();
}

// Makes condition and caption from the marked rows. Marked codes A1 and B2 give " and
// ProcessorCode in ('A1','B2') ", and the caption holds their quoted names. With no marked row the
// condition is empty, which means no restriction, so okClick refuses that case beforehand.
void TReportProcessorSelect::buildChosenCondition(kv::DataSet& list)
{
    QStringList codes;
    QStringList names;
    for (list.first(); !list.eof(); list.next())
        if (list.fieldByName(u"sel").asString() == u"1") {
            codes << quotedSql(list.fieldByName(u"ProcessorCode").asString().trimmed());
            names << quotedSql(list.fieldByName(u"ProcessorName").asString().trimmed());
        }
    ProcessorCondition = codes.isEmpty()
                             ? QString()
                             : QStringLiteral(" and  ProcessorCode in (") + codes.join(u',') + QStringLiteral(") ");
    ProcessorCaption = names.join(u',');
}

void TReportProcessorSelect::okClick()
{
    // Settles an edit still open on Temp before the marks are counted.
    Temp->checkBrowseMode();
    // Counts by row index, so the cursor and the grids stay where they are.
    const auto marked = [](kv::DataSet& list) {
        int count = 0;
        for (int r = 0; r < list.recordCount(); ++r)
            if (list.valueAt(r, list.fieldByName(u"sel").index()).toString() == u"1")
                ++count;
        return count;
    };
    const bool several = RadioButton3->isChecked();
    // The type mode is not checked here: with no type ticked its condition matches nothing. This
    // test also catches an empty Temp, where 0 marked of 0 rows would pass as "all marked" below.
    if ((RadioButton1->isChecked() && marked(*Temp) == 0) || (several && marked(*temp1) == 0)) {
        kv::showMessage(QStringLiteral("没有被选择的加工商，请先选择！！！"));
        return;
    }
    if (RadioButton1->isChecked()) {
        // With every row marked, the condition that found them is returned in place of a list of
        // codes, and the caption of the tree or the search is kept. Example: 300 hits for 'A%'
        // give one like, not 300 codes; unmark one and the 299 codes are listed.
        if (marked(*Temp) == Temp->recordCount())
            ProcessorCondition = m_condition;
        else
            buildChosenCondition(*Temp);
    } else if (several) {
        buildChosenCondition(*temp1);
    }
    // In the type mode ProcessorCondition and ProcessorCaption go out as the tree, or a later
    // search, left them.
    setModalResult(kv::mrOk);
}

// A false m_mayClose holds back one attempt to close; the flag is set again here, so the next
// attempt goes through.
bool TReportProcessorSelect::closeQuery()
{
    const bool may = m_mayClose;
    m_mayClose = true;
    return may;
}

// Returns true only after a confirmed pick; on a cancel caption and condition keep the caller's
// values.
bool PickProcessor(QWidget* owner, QString& caption, QString& condition)
{
    TReportProcessorSelect picker(owner);
    if (picker.showModal() != kv::mrOk)
        return false;
    caption = picker.ProcessorCaption;
    // The pick becomes a subquery on the processor view, because it may test columns such as
    // upcode that the caller's table need not have. An empty pick stays empty and adds no
    // restriction.
    condition = picker.ProcessorCondition.isEmpty()
                    ? QString()
                    : QStringLiteral(" and dm1 in (select ProcessorCode from VWM_Processor where 1=1 ")
                          + picker.ProcessorCondition + u')';
    return true;
}
