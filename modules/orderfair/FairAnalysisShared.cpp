/*
 * Builds and reads the option controls that choose a fair and its parties, and gives grids their
 * columns before data is loaded. A fair's code travels as the item data of its combo entry, from
 * fillFairs to fairCode. The parties are held in two places: the box shows the names and a string
 * of the caller holds the codes. pickParties sets both together, and quotedParties trusts the
 * codes only while the box has text.
 */
#include "FairAnalysisShared.h"

#include <vector>

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "CustomerSel1Unit.h"

namespace fairanalysis {

namespace {

// Backspace empties a read-only party box.
class BackspaceClears : public QObject {
public:
    using QObject::QObject;

protected:
    // Needed because a read-only line edit ignores Backspace, whereas clear() still works on it.
    // The cast requires that the filter be installed on line edits. The caller's code list is not
    // touched here; quotedParties allows for that.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
            static_cast<QLineEdit*>(watched)->clear();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QComboBox* addFairCombo(QWidget* parent, QHBoxLayout* options, const char* name, const QString& caption)
{
    options->addWidget(new QLabel(caption, parent));
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(false);
    combo->setMinimumWidth(160);
    options->addWidget(combo);
    return combo;
}

void fillFairs(QComboBox* combo, const QString& sql, bool preset)
{
    kv::DataSet fairs;
    OpenServerQuery(sql, QString(), fairs);
    // Adding the first entry to an empty combo selects it, so the index is set explicitly at the
    // end. Handlers on the index may see these steps in between.
    combo->clear();
    for (fairs.first(); !fairs.eof(); fairs.next())
        combo->addItem(fairs.fieldByName(u"LBMC").asString().trimmed(),
                       fairs.fieldByName(u"LBDM").asString().trimmed());
    // findData gives -1 when the current fair is missing from the list or there is none, which
    // leaves the combo without a choice, just as preset false does. Both codes are trimmed, or
    // they would not match.
    combo->setCurrentIndex(preset ? combo->findData(currentFair()) : -1);
}

QString fairCode(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? QString() : combo->currentData().toString().trimmed();
}

QString currentFair()
{
    kv::DataSet current;
    OpenServerQuery(QStringLiteral(" SELECT OrderGMDefTypeCode FROM dbo.OrderGMDefBillType "), QString(), current);
    // Takes the first row; an empty table gives an empty code.
    return current.isEmpty() ? QString() : current.fieldByName(u"OrderGMDefTypeCode").asString().trimmed();
}

kv::ButtonEdit* addPartyBox(QWidget* parent, QHBoxLayout* options, const char* name, const QString& caption)
{
    options->addWidget(new QLabel(caption, parent));
    auto* box = new kv::ButtonEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setMinimumWidth(160);
    // The box owns the filter, so both go away together.
    box->installEventFilter(new BackspaceClears(box));
    options->addWidget(box);
    return box;
}

void pickParties(QComboBox* fair, kv::ButtonEdit* box, const QString& extra, const QString& noFair, QString& list)
{
    // A fair must be chosen first; otherwise noFair is shown and the box and list stay unchanged.
    if (fairCode(fair).isEmpty()) {
        kv::messageDlg(noFair, kv::MessageKind::Error);
        fair->setFocus();
        return;
    }
    TCustomerSel1 picker;
    // Mode and extra condition must be set before showModal, since the picker's query includes
    // ExtraCondition.
    picker.SelectMode = QStringLiteral("OrderQualityList");
    picker.ExtraCondition = extra;
    // Cancelling keeps the earlier choice. Confirming without a tick empties the list.
    if (picker.showModal() != kv::mrOk)
        return;
    list = picker.ResultList.trimmed();
    box->setText(picker.ResultCaption);
}

QString quotedParties(const kv::ButtonEdit* box, const QString& list)
{
    // After Backspace the box is empty while list still holds the old codes, so the box text
    // decides. A list such as ('A','B') is quoted as a whole, as one SQL string value.
    return quotedSql(box->text().trimmed().isEmpty() ? QString() : list.trimmed());
}

void showTitles(kv::DataGrid& grid, kv::DataSet& set)
{
    // An open set already has its columns and perhaps rows, which reopening would replace.
    if (set.isActive())
        return;
    std::vector<kv::ColumnInfo> columns;
    QStringList names;
    for (int c = 0; c < grid.columnCount(); ++c) {
        const QString name = grid.column(c).fieldName;
        // Columns without a field are skipped, and a field shown in two grid columns is added
        // once; "Code" and "CODE" count as the same.
        if (name.isEmpty() || names.contains(name, Qt::CaseInsensitive))
            continue;
        names << name;
        kv::ColumnInfo info;
        info.name = name;
        columns.push_back(info);
    }
    // Opens the set with these columns and no rows.
    set.open(kv::RecordSet(columns));
}

} // namespace fairanalysis
