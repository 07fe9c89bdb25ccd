/*
 * Registers the code list form that propertyListParams(1) sets up for SpProperty1.
 */
#include "PropertyOneUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "PropertyList_p.h"

TPropertyOne::TPropertyOne() : TCodeListForm(propertyListParams(1)) {}

KV_REGISTER_CLASS(TPropertyOne)
