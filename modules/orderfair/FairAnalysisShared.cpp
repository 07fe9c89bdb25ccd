#include "FairAnalysisShared.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"

namespace fairanalysis {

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
    combo->clear();
    for (fairs.first(); !fairs.eof(); fairs.next())
        combo->addItem(fairs.fieldByName(u"LBMC").asString().trimmed(), fairs.fieldByName(u"LBDM").asString().trimmed());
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
    return current.isEmpty() ? QString() : current.fieldByName(u"OrderGMDefTypeCode").asString().trimmed();
}

} // namespace fairanalysis
