#pragma once

#include "kv/data/DataSet.h"

// Holds a data set's controls off while it lives (or until restore), so no grid bound to it
// repaints while its rows are walked.
class ControlsOff {
public:
    explicit ControlsOff(kv::DataSet& set) : m_set(set) { m_set.disableControls(); }
    ~ControlsOff() { restore(); }
    ControlsOff(const ControlsOff&) = delete;
    ControlsOff& operator=(const ControlsOff&) = delete;
    void restore()
    {
        if (m_off)
            m_set.enableControls();
        m_off = false;
    }

private:
    kv::DataSet& m_set;
    bool m_off = true;
};
