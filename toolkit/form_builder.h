// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "forms.h"

struct ComponentDescription;

// The form builder: the one place that knows every component class a window description may
// name. Makes the component of one entry, owned by the form, its handlers taken from the table
// (a missing one raises Exception naming resourceName). The application installs it as the
// forms' ComponentFactory.
std::unique_ptr<TComponent> BuildComponent(TForm& form, const ComponentDescription& description,
                                           const TEventTable& handlers,
                                           const std::string& resourceName);
