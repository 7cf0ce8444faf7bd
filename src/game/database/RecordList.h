// The list form of rows that readers hand out: shared records, in table or list order.
#pragma once

#include <memory>
#include <vector>

template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;
