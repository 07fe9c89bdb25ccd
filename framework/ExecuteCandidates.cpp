#include "kv/framework/ExecuteCandidates.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"

namespace ExecuteCandidates {

QString variantKeys() { return QStringLiteral("ProductID;SpProperty1;SpProperty2"); }

QVariantList variantOf(kv::DataSet& row)
{
    return {row.fieldByName(u"ProductID").value(), row.fieldByName(u"SpProperty1").value(),
            row.fieldByName(u"SpProperty2").value()};
}

void openEmpty(const QList<kv::DataSet*>& sets, const QString& linesTable)
{
    if (sets.isEmpty())
        return;
    // The table's layout is read once; every other set opens an empty copy of it.
    kv::DataSet& first = *sets.front();
    OpenServerQuery(QStringLiteral("select Top 0 * from ") + linesTable, QString(), first);
    for (kv::DataSet* set : sets.mid(1)) {
        kv::RecordSet layout = *first.recordSet();
        set->close();
        set->open(std::move(layout));
    }
}

void pick(const QList<kv::DataSet*>& sets, kv::DataSet& row, const std::function<void(kv::DataSet&)>& add)
{
    const QString keys = variantKeys();
    const QVariantList variant = variantOf(row);
    for (kv::DataSet* set : sets)
        if (!set->locate(keys, variant))
            add(*set);
}

void drop(const QList<kv::DataSet*>& sets, kv::DataSet& row)
{
    const QString keys = variantKeys();
    const QVariantList variant = variantOf(row);
    for (kv::DataSet* set : sets)
        if (set->locate(keys, variant))
            set->deleteRecord();
}

void emptyAll(const QList<kv::DataSet*>& sets)
{
    for (kv::DataSet* set : sets)
        set->emptyDataSet();
}

bool storedAlike(const kv::RecordSet& a, const kv::RecordSet& b)
{
    if (a.columnCount() != b.columnCount())
        return false;
    for (int c = 0; c < a.columnCount(); ++c) {
        const kv::ColumnInfo &x = a.column(c), &y = b.column(c);
        if (x.name != y.name || x.type != y.type || x.size != y.size || x.precision != y.precision || x.scale != y.scale
            || x.nullable != y.nullable)
            return false;
    }
    return true;
}

void copyRows(kv::RecordSet& to, const kv::RecordSet& from)
{
    const std::vector<kv::ColumnInfo> columns = to.columns();
    to = from;
    for (int c = 0; c < to.columnCount(); ++c)
        to.column(c) = columns[std::size_t(c)];
}

namespace {

// The list closed and given the rows' fields (but skipped) and the dialog's own.
void takeFields(kv::DataSet& list, kv::DataSet& rows, const QString& skipped, const std::function<void()>& addFields)
{
    list.close();
    list.setFiltered(false);
    list.clearFields();
    for (int i = 0; i < rows.fieldCount(); ++i)
        if (skipped.isEmpty() || rows.field(i).name().compare(skipped, Qt::CaseInsensitive) != 0)
            list.addField(rows.field(i).def());
    addFields();
}

} // namespace

void fillList(kv::DataSet& list, kv::DataSet& rows, const QString& skipped, const std::function<void()>& addFields)
{
    takeFields(list, rows, skipped, addFields);
    list.createDataSet();
    list.disableControls();
    list.appendRows(rows, kv::RowStatus::Unchanged);
    list.setIndexFieldNames(QStringLiteral("SPXH"));
    list.first();
    list.enableControls();
}

void takeList(kv::DataSet& list, kv::DataSet& rows, const std::function<void()>& addFields)
{
    const std::shared_ptr<kv::RecordSet> taken = rows.recordSet();
    // Only rows as they came: all shown in their stored order, none changed.
    if (!taken || rows.state() != kv::DataSetState::Browse || rows.filtered() || !rows.sort().isEmpty()
        || !rows.indexFieldNames().isEmpty() || !rows.indexName().isEmpty() || taken->pendingChanges()
        || rows.recordCount() != taken->rowCount()) {
        fillList(list, rows, QString(), addFields);
        return;
    }
    takeFields(list, rows, QString(), addFields);
    rows.close();
    list.disableControls();
    const auto resume = qScopeGuard([&list] { list.enableControls(); });
    list.open(taken);
    list.setIndexFieldNames(QStringLiteral("SPXH"));
    list.first();
}

bool showMarked(kv::DataSet& list, const std::function<void()>& noneMarked)
{
    list.setFiltered(false);
    list.setFiltered(true);
    if (!list.isEmpty())
        return true;
    noneMarked();
    list.setFiltered(false);
    return false;
}

void locateProduct(kv::DataSet& list, const QLineEdit& edit)
{
    const QString product = edit.text().trimmed();
    if (list.isActive() && !product.isEmpty())
        list.locate(QStringLiteral("ProductID"), product);
}

kv::GridColumn markColumn()
{
    kv::GridColumn mark;
    mark.fieldName = QStringLiteral("zt");
    mark.title = QStringLiteral("状态");
    mark.width = 40;
    mark.checkBox = true;
    mark.readOnly = true;
    return mark;
}

void addCodeSearch(QHBoxLayout& bar, QWidget* parent, QLineEdit*& edit, QPushButton*& locate)
{
    bar.addWidget(new QLabel(QStringLiteral("商品代码："), parent));
    edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("cxTextEdit1"));
    bar.addWidget(edit);
    locate = kv::createButton(parent, "RzBitBtn3", QStringLiteral("定位"));
    bar.addWidget(locate);
    bar.addStretch();
}

QCheckBox* addAllBox(QHBoxLayout& bar, QWidget* parent)
{
    auto* all = new QCheckBox(QStringLiteral("全部"), parent);
    all->setObjectName(QStringLiteral("cxCheckBox1"));
    bar.addWidget(all);
    bar.addStretch();
    return all;
}

void addOkExit(QHBoxLayout& bar, QWidget* parent, QPushButton*& ok, QPushButton*& exit)
{
    ok = kv::createButton(parent, "RzBitBtn1", QStringLiteral("确定"));
    bar.addWidget(ok);
    exit = kv::createButton(parent, "RzBitBtn2", QStringLiteral("退出"));
    bar.addWidget(exit);
}

void stack(QWidget& dialog, QWidget* top, QWidget* list, QWidget* bottom)
{
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(top);
    layout->addWidget(list, 1);
    layout->addWidget(bottom);
}

namespace {

QString variantKey(const QVariant& product, const QVariant& colour, const QVariant& size)
{
    return product.toString().trimmed() + QChar(0x1f) + colour.toString().trimmed() + QChar(0x1f)
           + size.toString().trimmed();
}

} // namespace

void writeUsable(kv::DataSet& list, kv::DataSet& answered)
{
    // The usable quantity by variant, then one pass over the list that writes it and unmarks the row.
    QHash<QString, QVariant> usable;
    if (answered.isActive()) {
        const int product = answered.fieldByName(u"ProductID").index();
        const int colour = answered.fieldByName(u"SpProperty1").index();
        const int size = answered.fieldByName(u"SpProperty2").index();
        const int kys = answered.fieldByName(u"kys").index();
        for (int r = 0, n = answered.recordCount(); r < n; ++r)
            usable.insert(
                variantKey(answered.valueAt(r, product), answered.valueAt(r, colour), answered.valueAt(r, size)),
                answered.valueAt(r, kys));
    }
    list.checkBrowseMode();
    list.setFiltered(false);
    list.disableControls();
    try {
        kv::Field zt = list.fieldByName(u"zt");
        kv::Field kys = list.fieldByName(u"kys");
        kv::Field product = list.fieldByName(u"ProductID");
        kv::Field colour = list.fieldByName(u"SpProperty1");
        kv::Field size = list.fieldByName(u"SpProperty2");
        for (list.first(); !list.eof(); list.next()) {
            const auto found = usable.constFind(variantKey(product.value(), colour.value(), size.value()));
            if (found == usable.constEnd() && zt.asString() == u"0")
                continue;
            list.edit();
            if (found != usable.constEnd())
                kys.setValue(*found);
            zt.setString(QStringLiteral("0"));
            list.post();
        }
    } catch (...) {
        list.enableControls();
        throw;
    }
    list.first();
    list.enableControls();
}

kv::Form* openTarget(const QString& className, const QString& busy, const std::function<bool(kv::Form*)>& editing)
{
    const kv::ClassInfo targetClass = kv::getClass(className);
    const auto ofTarget = [&](kv::Form* form) { return form->metaObject() == targetClass.metaObject; };
    for (kv::Form* form : kv::Form::forms()) {
        if (ofTarget(form) && editing(form)) {
            kv::messageDlg(busy, kv::MessageKind::Error);
            return nullptr;
        }
    }
    kv::Form* shown = nullptr;
    ShowOrCreateForm(targetClass, shown);
    if (!shown) {
        const QList<kv::Form*> forms = kv::Form::forms();
        for (auto it = forms.crbegin(); it != forms.crend() && !shown; ++it)
            if (ofTarget(*it))
                shown = *it;
    }
    if (!shown)
        throw kv::EInvalidOperation(className + QStringLiteral(" is not open"));
    return shown;
}

} // namespace ExecuteCandidates
