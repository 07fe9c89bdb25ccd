/*
 * Edits the yearly and monthly sales targets of one dealer for one year, on three tabs: current
 * targets, original targets (the baseline) and history. OpenFor must come first; it loads the
 * record and fills the header editors, from which all later statements take their key. Typing a
 * month updates the year total through SumMonths. btn1Click stores the targets, adds a history row
 * and moves on to the next dealer of the calling list. The baseline has its own edit, save and
 * cancel cycle, kept as flagged rows in the history table, and the tab cannot be left during it.
 */
#include "CustSaleIndexEditU.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

#include "CustomerSaleIndexU.h"
#include "SaleIndexShared_p.h"

namespace {

// Indexed like the editor arrays: 0 is the year, 1 to 12 are January to December. BlankFieldFound
// depends on this order.
const char16_t* const kBlankMessages[13] = {
    u"年指标不能为空，请输入！",    u"一月指标不能为空，请输入！", u"二月指标不能为空，请输入！",
    u"三月指标不能为空，请输入！",  u"四月指标不能为空，请输入！", u"五月指标不能为空，请输入！",
    u"六月指标不能为空，请输入！",  u"七月指标不能为空，请输入！", u"八月指标不能为空，请输入！",
    u"九月指标不能为空，请输入！",  u"十月指标不能为空，请输入！", u"十一月指标不能为空，请输入！",
    u"十二月指标不能为空，请输入！"};

// The field an editor of a tab shows: the year first, then the months.
QString targetField(int i) { return i == 0 ? SaleIndexYearField() : SaleIndexMonthFields()[i - 1]; }

// Uses the same shift as targetField: editor 1 takes month entry 0, editor 12 takes entry 11.
QString targetLabel(int i) { return i == 0 ? QStringLiteral("年指标") : SaleIndexMonthNames()[i - 1]; }

// A tab of thirteen labelled target editors on a set, the year read-only.
void buildTargetEditors(QWidget* page, QGridLayout* grid, kv::DBNumberEdit* (&editors)[13], const QString& prefix,
                        int firstNumber, kv::DataSet* set)
{
    for (int i = 0; i < 13; ++i) {
        // Object names follow firstNumber, not the array index: the first tab has RZ0 to RZ12, the
        // second RzDBEdit1 to RzDBEdit13, so there RzDBEdit[0] is named "RzDBEdit1".
        editors[i] = new kv::DBNumberEdit(prefix + QString::number(firstNumber + i), page);
        editors[i]->bind(set, targetField(i));
        auto* label = new QLabel(targetLabel(i), page);
        // The year stands alone in row 0 and the months follow in pairs: i = 1 gives row 1, column
        // 0; i = 2 gives row 1, column 2; i = 12 gives row 6, column 2. The constructor can
        // therefore place its own widgets from row 7 on.
        const int row = i == 0 ? 0 : (i - 1) / 2 + 1;
        const int column = i == 0 ? 0 : ((i - 1) % 2) * 2;
        grid->addWidget(label, row, column);
        grid->addWidget(editors[i], row, column + 1);
    }
    // The year is the sum of the months, written by SumMonths, so the user may not type a
    // different total.
    editors[0]->setReadOnly(true);
}

} // namespace

TFrmCustSaleIndexEdit::TFrmCustSaleIndexEdit()
{
    setObjectName(QStringLiteral("FrmCustSaleIndexEdit"));
    setCaption(QStringLiteral("经销商指标编辑"));
    resize(468, 482);
    // cds_main holds the targets being edited, ADO_First the baseline and Ado_Histore the rows of
    // the history grid. cds is a helper for lookups: OpenFor asks it for a baseline, btn1Click for
    // an existing record.
    cds_main = new kv::DataSet(QStringLiteral("cds_main"), this);
    cds = new kv::DataSet(QStringLiteral("cds"), this);
    ADO_First = new kv::DataSet(QStringLiteral("ADO_First"), this);
    Ado_Histore = new kv::DataSet(QStringLiteral("Ado_Histore"), this);

    auto* layout = new QVBoxLayout(this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* header = new QGridLayout(Panel1);
    Edit2 = new QLineEdit(Panel1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3 = new QLineEdit(Panel1);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit4 = new QLineEdit(Panel1);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    header->addWidget(new QLabel(QStringLiteral("经销商代码"), Panel1), 0, 0);
    header->addWidget(Edit2, 0, 1);
    header->addWidget(new QLabel(QStringLiteral("经销商名称"), Panel1), 0, 2);
    header->addWidget(Edit3, 0, 3);
    header->addWidget(new QLabel(QStringLiteral("年  度"), Panel1), 1, 0);
    header->addWidget(Edit4, 1, 1);
    layout->addWidget(Panel1);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    layout->addWidget(RzPageControl1);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* current = new QGridLayout(TabSheet1);
    buildTargetEditors(TabSheet1, current, RZ, QStringLiteral("RZ"), 0, cds_main);
    lbl1 = new QLabel(QStringLiteral("注：当前经销商年度为第一次指标设置同时为原指标。"), TabSheet1);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    current->addWidget(lbl1, 7, 0, 1, 4);
    btn1 = new QPushButton(QStringLiteral("保存"), TabSheet1);
    btn1->setObjectName(QStringLiteral("btn1"));
    btn2 = new QPushButton(QStringLiteral("取消"), TabSheet1);
    btn2->setObjectName(QStringLiteral("btn2"));
    current->addWidget(btn1, 8, 1);
    current->addWidget(btn2, 8, 3);
    RzPageControl1->addTab(TabSheet1, QStringLiteral("销售指标"));

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* baseline = new QGridLayout(TabSheet2);
    buildTargetEditors(TabSheet2, baseline, RzDBEdit, QStringLiteral("RzDBEdit"), 1, ADO_First);
    auto* buttons = new QHBoxLayout;
    BtnSave = new QPushButton(QStringLiteral("保存"), TabSheet2);
    BtnSave->setObjectName(QStringLiteral("BtnSave"));
    BtnEdt = new QPushButton(QStringLiteral("修改"), TabSheet2);
    BtnEdt->setObjectName(QStringLiteral("BtnEdt"));
    BtnDef = new QPushButton(QStringLiteral("默认现指标"), TabSheet2);
    BtnDef->setObjectName(QStringLiteral("BtnDef"));
    BtnQX = new QPushButton(QStringLiteral("取消"), TabSheet2);
    BtnQX->setObjectName(QStringLiteral("BtnQX"));
    for (QPushButton* b : {BtnSave, BtnEdt, BtnDef, BtnQX})
        buttons->addWidget(b);
    baseline->addLayout(buttons, 7, 0, 1, 4);
    RzPageControl1->addTab(TabSheet2, QStringLiteral("原指标"));

    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* history = new QVBoxLayout(TabSheet3);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), TabSheet3);
    DBGridEh1->setDataSet(Ado_Histore);
    DBGridEh1->addColumn(QStringLiteral("OperateDate"), QStringLiteral("时间"), 86);
    for (int m = 0; m < 12; ++m)
        DBGridEh1->addColumn(SaleIndexMonthFields()[m], SaleIndexMonthNames()[m] + QStringLiteral("指标"));
    DBGridEh1->addColumn(SaleIndexYearField(), QStringLiteral("年指标"));
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    history->addWidget(DBGridEh1);
    RzPageControl1->addTab(TabSheet3, QStringLiteral("历史指标"));

    // Starts at 1 because the year is the result of the sum, not a part of it. The set passed
    // along must be the one its editors are bound to.
    for (int i = 1; i < 13; ++i) {
        kv::connect(RZ[i], &QLineEdit::textChanged, this, [this] { SumMonths(RZ, *cds_main); });
        kv::connect(RzDBEdit[i], &QLineEdit::textChanged, this, [this] { SumMonths(RzDBEdit, *ADO_First); });
    }
    // The year editors are included, since a read-only editor can still have the focus when Enter
    // is pressed.
    for (int i = 0; i < 13; ++i) {
        RZ[i]->installEventFilter(this);
        RzDBEdit[i]->installEventFilter(this);
    }
    // The baseline starts locked; BtnEdtClick opens it.
    SetBaselineEditorsReadOnly(true);
    SetBaselineAtRest();

    kv::connect(btn1, &QPushButton::clicked, this, &TFrmCustSaleIndexEdit::btn1Click);
    setButtonModalResult(btn2, kv::mrCancel);
    kv::connect(BtnEdt, &QPushButton::clicked, this, &TFrmCustSaleIndexEdit::BtnEdtClick);
    kv::connect(BtnDef, &QPushButton::clicked, this, &TFrmCustSaleIndexEdit::BtnDefClick);
    kv::connect(BtnSave, &QPushButton::clicked, this, &TFrmCustSaleIndexEdit::BtnSaveClick);
    kv::connect(BtnQX, &QPushButton::clicked, this, &TFrmCustSaleIndexEdit::BtnQXClick);
    // Connected after the tabs were added, because QTabWidget already emits currentChanged when it
    // receives its first tab.
    kv::connect(RzPageControl1, &QTabWidget::currentChanged, this, &TFrmCustSaleIndexEdit::RzPageControl1Change);
}

// The editors outlive this part of the form: they must not call back while the form goes.
TFrmCustSaleIndexEdit::~TFrmCustSaleIndexEdit()
{
    for (int i = 0; i < 13; ++i) {
        for (QLineEdit* edit : {static_cast<QLineEdit*>(RZ[i]), static_cast<QLineEdit*>(RzDBEdit[i])}) {
            // Two ties are cut for each editor: the textChanged connections that run SumMonths,
            // and the event filter that handles Enter.
            disconnect(edit, nullptr, this, nullptr);
            edit->removeEventFilter(this);
        }
    }
}

// The key is read from the header editors at each call, not from a data set, so these must be
// filled before CustomerCondition is used.
QString TFrmCustSaleIndexEdit::CodeText() const { return Edit2->text().trimmed(); }
QString TFrmCustSaleIndexEdit::YearText() const { return Edit4->text().trimmed(); }

// Builds the condition for one dealer and one year, without the word "where". With trimYear the
// year column is trimmed before it is compared; otherwise it is compared as stored.
QString TFrmCustSaleIndexEdit::CustomerCondition(bool trimYear) const
{
    return QStringLiteral("rtrim(customerid) = ") + quotedSql(CodeText())
           + (trimYear ? QStringLiteral(" and rtrim(yearid) = ") : QStringLiteral(" and YearId = "))
           + quotedSql(YearText());
}

void TFrmCustSaleIndexEdit::OpenFor(const QString& code, const QString& name, const QString& year)
{
    // Built from the arguments instead of CustomerCondition, because the header editors still hold
    // the previous key at this point.
    OpenServerQuery(QStringLiteral("select * from CustomerSaleIndex where rtrim(customerid) = ")
                        + quotedSql(code.trimmed()) + QStringLiteral(" and rtrim(yearid) = ")
                        + quotedSql(year.trimmed()),
                    QString(), *cds_main);
    Edit2->setText(code.trimmed());
    Edit3->setText(name.trimmed());
    Edit4->setText(year);
    // Looks for a baseline row, either from a first save (IsFirstIndex) or from a correction
    // (IsEditFirstIndex). A null flag counts as '0'.
    OpenServerQuery(
        QStringLiteral("select * from CustomerSaleIndexHistore where ") + CustomerCondition(true)
            + QStringLiteral(" and (isnull(IsFirstIndex, '0') = '1' or isnull(IsEditFirstIndex, '0') = '1')"),
        QString(), *cds);
    // Either way the set ends up in an editing state, which SumMonths and btn1Click both test for.
    if (cds_main->isEmpty())
        cds_main->append();
    else
        cds_main->edit();
    // No baseline yet means that the next save also becomes the baseline: btn1Click then flags its
    // history row with IsFirstIndex '1'.
    m_first = cds->isEmpty();
    lbl1->setVisible(m_first);
}

void TFrmCustSaleIndexEdit::SumMonths(kv::DBNumberEdit* const (&editors)[13], kv::DataSet& set)
{
    // Text also changes when a record is loaded; the total is written only into a set that is
    // being edited.
    if (!set.isEditing() || !set.findField(SaleIndexYearField()).isValid())
        return; // a set being closed or freed
    long double total = 0;
    for (int i = 1; i < 13; ++i) {
        // Works on the typed text, and an empty month adds nothing: 10, blank and 5 give 15.
        const QString text = editors[i]->text().trimmed();
        if (text.isEmpty())
            continue;
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok)
            return; // "-" or "." on the way to a number: the total waits
        total += value;
    }
    kv::Field year = set.fieldByName(SaleIndexYearField());
    const double sum = double(total);
    // Written only when it differs, so an unchanged total does not touch the field again. A null
    // year is filled even when the sum is 0.
    if (year.isNull() || year.asFloat() != sum)
        year.setFloat(sum);
}

// Stops at the first blank editor, the year before the months, then names it in a message and
// gives it the focus. A typed 0 is not blank.
bool TFrmCustSaleIndexEdit::BlankFieldFound(kv::DBNumberEdit* const (&editors)[13])
{
    for (int i = 0; i < 13; ++i) {
        if (editors[i]->text().trimmed().isEmpty()) {
            kv::messageDlg(QString::fromUtf16(kBlankMessages[i]), kv::MessageKind::Warning);
            editors[i]->setFocus();
            return true;
        }
    }
    return false;
}

// Gives the values in the order of targetColumns, the months first and the year last. The two must
// change together, or an insert would store values under the wrong columns.
QString TFrmCustSaleIndexEdit::TargetValuesSql(kv::DataSet& set) const
{
    QStringList values;
    for (const QString& f : SaleIndexMonthFields())
        values << SaleIndexValueSql(set.fieldByName(f));
    values << SaleIndexValueSql(set.fieldByName(SaleIndexYearField()));
    return values.join(QStringLiteral(", "));
}

namespace {

QString targetColumns()
{
    return SaleIndexMonthFields().join(QStringLiteral(", ")) + QStringLiteral(", YearSaleIndex");
}

} // namespace

// The list's current row takes the saved values; a field the row cannot take is skipped.
void TFrmCustSaleIndexEdit::CopyToList()
{
    // List may be null, in which case the dialog works on its own without a list to update.
    if (!List || !List->CDS_Main->isActive() || List->CDS_Main->isEmpty())
        return;
    kv::DataSet& list = *List->CDS_Main;
    list.edit();
    QStringList fields = SaleIndexMonthFields();
    fields << SaleIndexYearField();
    for (const QString& f : fields) {
        try {
            kv::Field source = cds_main->fieldByName(f);
            kv::Field target = list.fieldByName(f);
            // A null target stays null in the list instead of turning into 0.
            if (source.isNull())
                target.clear();
            else
                target.setFloat(source.asFloat());
        } catch (...) {
        }
    }
    list.post();
}

// Checks the key and the thirteen editors, posts the row locally, then writes the target record
// and a history row to the server. When both succeed, it loads the next dealer of the list, or the
// same one again if there is no list. The checks return with the set still in its editing state,
// so the user can go on typing.
void TFrmCustSaleIndexEdit::btn1Click()
{
    if (cds_main->isEditing()) {
        // The key is taken from the header here, since a row appended by OpenFor has none yet.
        cds_main->fieldByName(u"CustomerID").setString(CodeText());
        cds_main->fieldByName(u"YearId").setString(YearText());
        if (cds_main->fieldByName(u"CustomerID").asString().trimmed().isEmpty()) {
            kv::messageDlg(QStringLiteral("请输入经销商代码！"), kv::MessageKind::Warning);
            return;
        }
        if (BlankFieldFound(RZ))
            return;
    }
    const bool first = m_first;
    cds_main->disableControls();
    try {
        if (cds_main->isEditing()) {
            // Posted before the statements are built; these read their values back from the fields
            // of cds_main.
            cds_main->post();
            CopyToList();
        }
        // Asked again at save time, and the answer decides between update and insert. A record
        // that was added after OpenFor is thus updated, not inserted a second time.
        OpenServerQuery(QStringLiteral("select * from CustomerSaleIndex where ") + CustomerCondition(true), QString(),
                        *cds);
        QString target;
        if (!cds->isEmpty()) {
            QStringList sets;
            for (const QString& f : SaleIndexMonthFields())
                sets << f + QStringLiteral(" = ") + SaleIndexValueSql(cds_main->fieldByName(f));
            sets << QStringLiteral("YearSaleIndex = ") + SaleIndexValueSql(cds_main->fieldByName(SaleIndexYearField()));
            target = QStringLiteral("update CustomerSaleIndex set ") + sets.join(QStringLiteral(", "))
                     + QStringLiteral(" where ") + CustomerCondition(true);
        } else {
            target = QStringLiteral("insert into CustomerSaleIndex (CustomerID, YearId, ") + targetColumns()
                     + QStringLiteral(") values (") + quotedSql(CodeText()) + QStringLiteral(", ")
                     + quotedSql(YearText()) + QStringLiteral(", ") + TargetValuesSql(*cds_main) + QStringLiteral(")");
        }
        if (!CallUpDateTableSTR(target, QStringLiteral("0"))) {
            kv::messageDlg(QStringLiteral("经销商指标保存失败！"), kv::MessageKind::Warning);
            // Goes to the catch block below, which switches the controls on and reopens the row
            // for editing before passing the exception on.
            throw kv::EAbort();
        }
        // Each save adds a row stamped with the server's time. IsFirstIndex becomes '1' only if
        // OpenFor found no baseline for this dealer and year.
        const QString historySql = QStringLiteral("insert into CustomerSaleIndexHistore (CustomerID, YearId, ")
                                   + targetColumns() + QStringLiteral(", OperateDate, IsFirstIndex) values (")
                                   + quotedSql(CodeText()) + QStringLiteral(", ") + quotedSql(YearText())
                                   + QStringLiteral(", ") + TargetValuesSql(*cds_main) + QStringLiteral(", getdate(), ")
                                   + (first ? QStringLiteral("'1'") : QStringLiteral("'0'")) + QStringLiteral(")");
        if (!CallUpDateTableSTR(historySql, QStringLiteral("0"))) {
            kv::messageDlg(QStringLiteral("经销商指标历史记录保存失败！"), kv::MessageKind::Warning);
            throw kv::EAbort();
        }
    } catch (...) {
        // The dialog stays on the typed targets, ready for another try.
        cds_main->enableControls();
        // The row was posted above, and SumMonths ignores a set that is not being edited, so
        // editing has to be resumed for a second try.
        if (!cds_main->isEditing() && !cds_main->isEmpty())
            cds_main->edit();
        throw;
    }
    cds_main->enableControls();
    QString code = CodeText();
    QString name = Edit3->text();
    QString year = Edit4->text();
    // With a list, the dialog moves on to the following row, so several dealers can be entered one
    // after another. The year then comes from the list's combo box, not from Edit4.
    if (List) {
        kv::DataSet& list = *List->CDS_Main;
        if (!list.eof())
            list.next();
        code = list.fieldByName(u"customerid").asString().trimmed();
        name = list.fieldByName(u"CustomerName").asString().trimmed();
        year = List->ComboBox1->currentText();
    }
    SetBaselineAtRest();
    // Reads the record afresh and determines m_first again; the baseline just written by a first
    // save is found there.
    OpenFor(code, name, year);
}

// The enabled state of BtnSave also serves as the sign that the baseline is being edited:
// RzPageControl1Change refuses to leave the tab while it is on. The four buttons must therefore be
// switched together.
void TFrmCustSaleIndexEdit::SetBaselineAtRest()
{
    BtnEdt->setEnabled(true);
    BtnSave->setEnabled(false);
    BtnDef->setEnabled(false);
    BtnQX->setEnabled(false);
}

void TFrmCustSaleIndexEdit::SetBaselineEditorsReadOnly(bool readOnly)
{
    // Starts at 1, so the year editor stays read-only while the months are open.
    for (int i = 1; i < 13; ++i) {
        RzDBEdit[i]->setReadOnly(readOnly);
        QPalette p = RzDBEdit[i]->palette();
        // The background shows the state, with one palette role for locked and another for open
        // editors.
        p.setColor(QPalette::Base, p.color(readOnly ? QPalette::ToolTipBase : QPalette::Window));
        RzDBEdit[i]->setPalette(p);
    }
}

// Finds the row by either flag. BtnSaveClick clears both flags on the older rows before it adds a
// corrected one, so after a correction the new row is the one that matches.
void TFrmCustSaleIndexEdit::LoadBaseline()
{
    OpenServerQuery(QStringLiteral("select * from CustomerSaleIndexHistore where (isnull(IsFirstIndex, '0') = '1' or "
                                   "isnull(IsEditFirstIndex, '0') = '1') and ")
                        + CustomerCondition(false),
                    QString(), *ADO_First);
}

void TFrmCustSaleIndexEdit::LoadHistory()
{
    // Leaves out the corrected baseline in force. The row of a first save still appears, since
    // IsFirstIndex is not tested here.
    OpenServerQuery(
        QStringLiteral("select * from CustomerSaleIndexHistore where isnull(IsEditFirstIndex, '0') <> '1' and ")
            + CustomerCondition(false) + QStringLiteral(" order by OperateDate"),
        QString(), *Ado_Histore);
}

void TFrmCustSaleIndexEdit::RzPageControl1Change(int index)
{
    // m_tab is the last tab that was accepted; returning to it needs no new query.
    if (index == m_tab)
        return;
    if (BtnSave->isEnabled()) {
        {
            // Signals are held back while the old tab is restored, so this handler is not entered
            // again. The inner braces end that before the message is shown.
            const QSignalBlocker quiet(RzPageControl1);
            RzPageControl1->setCurrentIndex(m_tab);
        }
        kv::messageDlg(QStringLiteral("当前处于原指标的编辑状态，请保存处理！！！"), kv::MessageKind::Warning);
        return;
    }
    m_tab = index;
    // Both tabs are read again on each change to them, so they show what was saved in the
    // meantime. The first tab is not reloaded and keeps its typed targets.
    if (index == 1)
        LoadBaseline();
    else if (index == 2)
        LoadHistory();
}

// Opens the baseline for correction. The set must be active before it can be edited, and a dealer
// without a baseline gets a new empty row to fill.
void TFrmCustSaleIndexEdit::BtnEdtClick()
{
    BtnSave->setEnabled(true);
    BtnDef->setEnabled(true);
    BtnQX->setEnabled(true);
    BtnEdt->setEnabled(false);
    SetBaselineEditorsReadOnly(false);
    if (!ADO_First->isActive())
        LoadBaseline();
    if (ADO_First->isEmpty())
        ADO_First->append();
    else
        ADO_First->edit();
}

void TFrmCustSaleIndexEdit::BtnDefClick()
{
    // Fields can be set only while the row is being edited.
    if (!ADO_First->isEditing())
        return;
    for (int i = 0; i < 13; ++i) {
        // Taken from the editors of the first tab, so targets typed there but not yet saved are
        // copied too. A blank one clears the baseline field, and BtnSaveClick will then refuse to
        // save it.
        const QString text = RZ[i]->text().trimmed();
        kv::Field f = ADO_First->fieldByName(targetField(i));
        if (text.isEmpty())
            f.clear();
        else
            f.setString(text);
    }
}

void TFrmCustSaleIndexEdit::BtnSaveClick()
{
    if (BlankFieldFound(RzDBEdit))
        return;
    ADO_First->post();
    // Two statements sent in one call: the first takes both flags off all history rows of this
    // dealer and year, the second adds the corrected row with IsEditFirstIndex '1'. In the
    // opposite order the new row would lose its flag as well. The older rows stay in the table as
    // history.
    const QString sql =
        QStringLiteral("update CustomerSaleIndexHistore set IsFirstIndex = '0', IsEditFirstIndex = '0' where ")
        + CustomerCondition(true) + QStringLiteral("; insert into CustomerSaleIndexHistore (CustomerID, YearId, ")
        + targetColumns() + QStringLiteral(", OperateDate, IsFirstIndex, IsEditFirstIndex) values (")
        + quotedSql(CodeText()) + QStringLiteral(", ") + quotedSql(YearText()) + QStringLiteral(", ")
        + TargetValuesSql(*ADO_First) + QStringLiteral(", getdate(), '0', '1')");
    bool saved = false;
    try {
        saved = CallUpDateTableSTR(sql, QStringLiteral("0"));
    } catch (...) {
        ADO_First->edit(); // still correcting, on the typed targets
        throw;
    }
    if (!saved) {
        // The post above ended the editing state, so it is resumed here as in the catch block. The
        // buttons are left as they are, and the user can save again or cancel.
        ADO_First->edit();
        kv::messageDlg(QStringLiteral("原指标保存失败！"), kv::MessageKind::Warning);
        return;
    }
    SetBaselineAtRest();
    SetBaselineEditorsReadOnly(true);
}

void TFrmCustSaleIndexEdit::BtnQXClick()
{
    // Drops the typed values first; LoadBaseline below then shows the stored baseline again.
    if (ADO_First->isEditing())
        ADO_First->cancel();
    SetBaselineAtRest();
    SetBaselineEditorsReadOnly(true);
    LoadBaseline();
}

// Makes Enter move through the targets: from RZ[3] to RZ[4], and from RZ[12] to the save button.
// On the baseline tab the last editor passes the focus on only if BtnSave is enabled; otherwise it
// stays. Returning true consumes the key in each of these cases, so it does not reach the editor.
// Other keys and events go to the base class.
bool TFrmCustSaleIndexEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (int i = 0; i < 13; ++i) {
                if (watched == RZ[i]) {
                    (i < 12 ? static_cast<QWidget*>(RZ[i + 1]) : btn1)->setFocus();
                    return true;
                }
                if (watched == RzDBEdit[i]) {
                    if (i < 12)
                        RzDBEdit[i + 1]->setFocus();
                    else if (BtnSave->isEnabled())
                        BtnSave->setFocus();
                    return true;
                }
            }
        }
    }
    return kv::Form::eventFilter(watched, event);
}

KV_REGISTER_CLASS(TFrmCustSaleIndexEdit)
