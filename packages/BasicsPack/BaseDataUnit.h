#pragma once

#include <QList>

#include "kv/rtl/Form.h"

namespace kv {
class DataSet;
}

// The cache tables of the early package: 23 memory tables without fields, named after the tables
// they hold. Not registered.
class TBaseData : public kv::Form {
    Q_OBJECT
public:
    explicit TBaseData(QWidget* owner = nullptr);

    // In component order.
    QList<kv::DataSet*> memoryTables() const { return m_tables; }

private:
    QList<kv::DataSet*> m_tables;
};

// The package's one instance, created on first use with the application object as owner.
TBaseData* BaseData();

void BaseDataUnitInitialize();
void BaseDataUnitFinalize();
