/*
 * Registers the code list form that propertyListParams(7) sets up for SpProperty7.
 */
#include "PropertySevenUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "PropertyList_p.h"

TPropertySeven::TPropertySeven() : TCodeListForm(propertyListParams(7)) {}

KV_REGISTER_CLASS(TPropertySeven)
