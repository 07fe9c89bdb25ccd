/*
 * Lets the user pick items, such as processors, from a type tree beside a grid. SetupTypePicker
 * must run first: it reads the types into Types and the items into Items, and fillItems copies the
 * matching items into the in-memory set Temp that the grid shows. Choosing a tree node refills
 * Temp, while locating and ticking work on Temp alone. Nothing is written back to the server; the
 * choice is the ticked rows of Temp, or its current row when a single item is picked.
 */
#include "HasTreeBaseFileSelU.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include "kv/data/DataSet.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DBTreeView.h"
#include "kv/widgets/DataGrid.h"

#include "ProductInBaseU.h"

// Describes the processor tables to the picker. The table and column names are pasted into SQL
// text by SetupTypePicker, so they must be valid identifiers there; the caption fields are only
// shown.
TTypePickerSetup ProcessorPickerSetup()
{
    TTypePickerSetup s;
    s.caption = QStringLiteral("加工商选择");
    s.typeTable = QStringLiteral("M_ProcessorType");
    s.typeCode = QStringLiteral("Code");
    s.typeName = QStringLiteral("Name");
    s.typeUp = QStringLiteral("Up");
    s.typePath = QStringLiteral("UPCode");
    s.itemTable = QStringLiteral("VWM_Processor");
    s.itemCode = QStringLiteral("ProcessorCode");
    s.codeCaption = QStringLiteral("加工商代码");
    s.itemName = QStringLiteral("ProcessorName");
    s.nameCaption = QStringLiteral("加工商名称");
    s.itemTypeCode = QStringLiteral("TypeCode");
    s.typeCodeCaption = QStringLiteral("分类代码");
    s.itemTypeName = QStringLiteral("ProcessorName");
    s.typeNameCaption = QStringLiteral("分类名称");
    s.itemPath = QStringLiteral("upcode");
    s.multiple = true;
    return s;
}

// Builds the window and its three data sets, which this object owns as their parent. The tree and
// the item list stay empty until SetupTypePicker is called.
THasTreeBaseFileSel::THasTreeBaseFileSel()
{
    setObjectName(QStringLiteral("HasTreeBaseFileSel"));
    setCaption(QStringLiteral("类型选择"));
    resize(760, 480);
    Types = new kv::DataSet(QStringLiteral("Types"), this);
    Items = new kv::DataSet(QStringLiteral("Items"), this);
    Temp = new kv::DataSet(QStringLiteral("Temp"), this);
    // Temp is created in memory with its own fields, so ticks can be kept in sel without touching
    // the rows read from the server.
    for (const char* name : {"sel", "code", "Name", "tyCode", "TyName", "TlikeCode"})
        Temp->addDataField(QString::fromLatin1(name), kv::FieldType::String, 60);
    Temp->createDataSet();
    // This passes ticked rows and takes effect once filtering is switched on. fillItems switches
    // it off again, as fresh rows start with sel at "0" and would be hidden.
    Temp->setOnFilterRecord([](kv::DataSet& t) { return t.fieldByName(u"sel").asString() == u"1"; });

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("定位："), this));
    cbLocate = new QComboBox(this);
    cbLocate->setObjectName(QStringLiteral("cbLocate"));
    bar->addWidget(cbLocate);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bar->addWidget(Edit1, 1);
    btnLocate = new QPushButton(QStringLiteral("定位"), this);
    btnLocate->setObjectName(QStringLiteral("btnLocate"));
    bar->addWidget(btnLocate);
    layout->addLayout(bar);
    auto* body = new QHBoxLayout;
    cxDBTreeList1 = new kv::DBTreeView(QStringLiteral("cxDBTreeList1"), this);
    cxDBTreeList1->setHeaderHidden(true);
    body->addWidget(cxDBTreeList1, 1);
    cxGrid1DBTableView1 = new kv::DataGrid(QStringLiteral("cxGrid1DBTableView1"), this);
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->setRowSelect(true);
    body->addWidget(cxGrid1DBTableView1, 2);
    layout->addLayout(body, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new QPushButton(QStringLiteral("确定"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(QStringLiteral("退出"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    kv::connect(cxDBTreeList1, &kv::DBTreeView::nodeChanged, this, [this](const QString& key) { typeChosen(key); });
    kv::connect(btnLocate, &QPushButton::clicked, this, [this] { btnLocateClick(); });
    kv::connect(Edit1, &QLineEdit::returnPressed, this, [this] { btnLocateClick(); });
    kv::connect(cxGrid1DBTableView1, &kv::DataGrid::dblClick, this, [this] { gridDblClick(); });
    // OK closes the window without checking for a ticked or current row, so the caller has to cope
    // with an empty choice.
    kv::connect(btnOk, &QPushButton::clicked, this, [this] { setModalResult(kv::mrOk); });
    kv::connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
    kv::centreOnScreen(*this);
}

THasTreeBaseFileSel::~THasTreeBaseFileSel() = default;

// The lists are read before the window shows, so that it comes up with them.
void THasTreeBaseFileSel::SetupTypePicker(const TTypePickerSetup& setup)
{
    // A copy is kept because SetMultiple and gridDblClick need the setup after this call has
    // returned.
    m_setup = setup;
    Edit1->clear();
    {
        // Building the tree can report node changes, and typeChosen would then fill the grid from
        // items of an earlier setup. The guard makes it return at once, and the flag is restored
        // when the block ends, even through an exception.
        const QScopedValueRollback building(m_building, true);
        IgnoringFailure([this] {
            const TTypePickerSetup& s = m_setup;
            // The aliases give the tree fixed field names whatever the table calls them. A type
            // with code 01 and name ABC is shown as "[01]ABC".
            GetBasalData(*Types, QStringLiteral("select %1 Typecode,%2 Typename,%3 TypeUp,%4 LikeCode,'['+%1+']'+%2 "
                                                "TypeCodeName from %5")
                                     .arg(s.typeCode, s.typeName, s.typeUp, s.typePath, s.typeTable));
            cxDBTreeList1->bind(Types, QStringLiteral("Typecode"), QStringLiteral("TypeUp"),
                                QStringLiteral("TypeCodeName"));
            cxDBTreeList1->rebuild();
            cxDBTreeList1->expandAll();
        });
    }
    setCaption(m_setup.caption);
    // The grid is detached while its columns are replaced and attached to Temp again once the new
    // ones are in place.
    cxGrid1DBTableView1->setDataSet(nullptr);
    cxGrid1DBTableView1->clearColumns();
    // The tick column must be added first, because SetMultiple shows or hides it by index 0.
    cxGrid1DBTableView1->setColumnCheckBox(
        cxGrid1DBTableView1->addColumn(QStringLiteral("sel"), QStringLiteral("选择"), 40));
    const std::pair<const char*, QString> columns[] = {{"code", m_setup.codeCaption},
                                                       {"Name", m_setup.nameCaption},
                                                       {"tyCode", m_setup.typeCodeCaption},
                                                       {"TyName", m_setup.typeNameCaption}};
    for (const auto& [field, title] : columns)
        cxGrid1DBTableView1->addColumn(QString::fromLatin1(field), title, 120);
    cxGrid1DBTableView1->setDataSet(Temp);
    cbLocate->clear();
    // The order matters: btnLocateClick takes index 1 as the name and anything else as the code.
    cbLocate->addItems({m_setup.codeCaption, m_setup.nameCaption});
    cbLocate->setCurrentIndex(0);
    IgnoringFailure([this] {
        const TTypePickerSetup& s = m_setup;
        // The condition lands directly after the table name, so it must bring its own "where". The
        // item's code column is used twice, as the code field and for the order.
        OpenServerQuery(
            QStringLiteral("select %1 code,%2 name,%3 TyCode,%4 TyName,%5 TlikeCode from %6 %7 order by %1")
                .arg(s.itemCode, s.itemName, s.itemTypeCode, s.itemTypeName, s.itemPath, s.itemTable, s.condition),
            QString(), *Items);
        fillItems(QString());
    });
    SetMultiple(m_setup.multiple);
}

// Switches between ticking several items and picking one. It may be called again after the setup,
// but not before the columns exist; gridDblClick follows the new value at once.
void THasTreeBaseFileSel::SetMultiple(bool multiple)
{
    m_setup.multiple = multiple;
    cxGrid1DBTableView1->setColumnVisible(0, multiple);
}

// Clears the search text alone. Rows and ticks from an earlier showing remain until the list is
// filled again.
void THasTreeBaseFileSel::doShow() { Edit1->clear(); }

// Rebuilds Temp from Items, keeping the items whose path contains the given one; an empty path
// keeps all. Ticks are lost, as each copied row starts at "0", so choosing another type drops what
// was ticked under the previous one.
void THasTreeBaseFileSel::fillItems(const QString& path)
{
    Temp->setFiltered(false);
    // Holds back the grid while rows are added one by one; it must be paired with enableControls
    // at the end.
    Temp->disableControls();
    Temp->emptyDataSet();
    // If the items could not be read, the list is simply left empty.
    if (Items->isActive()) {
        for (Items->first(); !Items->eof(); Items->next()) {
            const QString likeCode = Items->fieldByName(u"TlikeCode").asString().trimmed();
            // TlikeCode like '%path%': the whole subtree, and any path code holding the path elsewhere.
            if (!path.isEmpty() && !likeCode.contains(path, Qt::CaseInsensitive))
                continue;
            Temp->append();
            Temp->fieldByName(u"sel").setString(QStringLiteral("0"));
            Temp->fieldByName(u"code").setString(Items->fieldByName(u"code").asString().trimmed());
            Temp->fieldByName(u"Name").setString(Items->fieldByName(u"name").asString().trimmed());
            Temp->fieldByName(u"tyCode").setString(Items->fieldByName(u"TyCode").asString().trimmed());
            Temp->fieldByName(u"TyName").setString(Items->fieldByName(u"TyName").asString().trimmed());
            Temp->fieldByName(u"TlikeCode").setString(likeCode);
            Temp->post();
        }
    }
    Temp->first();
    Temp->enableControls();
}

// Filters by the path of the chosen type. The key serves to recognise the top node; the path
// itself comes from the current row of Types, which must stand on the chosen type.
void THasTreeBaseFileSel::typeChosen(const QString& key)
{
    if (m_building)
        return;
    // The first node of the tree lists every item.
    const QTreeWidgetItem* top = cxDBTreeList1->topLevelItem(0);
    if (top == nullptr || cxDBTreeList1->keyOf(top) == key) {
        fillItems(QString());
        return;
    }
    // A type with a blank path lists all items, since fillItems treats an empty path as no filter.
    fillItems(Types->fieldByName(u"LikeCode").asString().trimmed());
}

// Looks for a whole value, ignoring case: "a01" finds "A01" but not "A011". The search begins at
// the first row, so repeating it stops at the same match again.
void THasTreeBaseFileSel::btnLocateClick()
{
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty() || Temp->isEmpty())
        return;
    const QString field = cbLocate->currentIndex() == 1 ? QStringLiteral("Name") : QStringLiteral("code");
    // Remembered because the loop moves the current row. A match leaves the cursor on the row
    // found, and a miss puts it back here.
    const int at = Temp->recNo();
    for (Temp->first(); !Temp->eof(); Temp->next())
        if (Temp->fieldByName(field).asString().trimmed().compare(text, Qt::CaseInsensitive) == 0)
            return;
    Temp->setRecNo(at);
}

// With single choice a double click accepts the window like OK. With multiple choice it flips the
// tick of the current row, going through the data set because the grid is read-only.
void THasTreeBaseFileSel::gridDblClick()
{
    if (!m_setup.multiple) {
        setModalResult(kv::mrOk);
        return;
    }
    if (Temp->isEmpty())
        return;
    Temp->edit();
    kv::Field sel = Temp->fieldByName(u"sel");
    sel.setString(sel.asString() == u"1" ? QStringLiteral("0") : QStringLiteral("1"));
    Temp->post();
}
