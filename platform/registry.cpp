/*
 * Gives the Registry interface its virtual destructor, so the unique_ptr<Registry> from
 * makeSystemRegistry destroys the derived registry through the base.
 */
#include "platform/registry.h"

Registry::~Registry() = default;
