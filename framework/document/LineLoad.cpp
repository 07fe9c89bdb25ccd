/*
 * Tracks whose lines are held when loads overlap: holds turns false at each begin and true again
 * only after the newest load reports.
 */
#include "kv/framework/document/LineLoad.h"

namespace kv {

LineLoad::Ticket LineLoad::begin() { return Ticket(this, ++m_count); }

void LineLoad::loaded(const Ticket& ticket, const QString& number)
{
    if (ticket.overtaken())
        return;
    m_loadedBy = m_count;
    m_number = number;
}

bool LineLoad::holds(const QString& number) const
{
    // Counting starts with an increment, so 0 marks that nothing has loaded.
    return m_loadedBy != 0 && m_loadedBy == m_count && m_number == number;
}

} // namespace kv
