#pragma once

#include "kv/framework/PickerUnit.h"

// What the dealer and shop pickers share: the filter groups channel, area, class and nature (QDDM,
// QYDM, LBDM, SXDM), the list's customer fields up to DefStock with the channel, area and class
// names looked up in the cache tables Area, Route and CustomerClass, the grid's code and name
// columns, and the code or name search on CustomerID or CustomerName.
class TCustomerPickerBase : public TPickerForm {
    Q_OBJECT
public:
    ~TCustomerPickerBase() override;

    kv::DataSet* Area = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* CustomerClass = nullptr;

protected:
    explicit TCustomerPickerBase(const PickerLayout& layout);

    // CustomerID to DefStock, the class code classSize characters wide; the picker's own fields follow.
    void addCustomerFields(int classSize);
    // After the picker's own fields: the grid's columns, the list, the cache tables (a table that
    // fails to load is logged and stays closed).
    void finishCustomerList();

    QString searchCondition(bool byName) const override;
    QString searchField(bool byName) const override;
};
