// Built-in configuration assets by resource path ("Config/Enemy/orc1"): ready models that stand in when a
// configuration table has no row. No asset is built into the game yet; content registers them here.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace ConfigAssets {

// "Config/" + kind + "/" + name code.
std::string Path(std::string_view kind, std::string_view nameCode);

namespace detail {
void put(std::string path, std::type_index type, std::shared_ptr<const void> asset);
// Null, with a log line, when no asset of that type is registered under the path.
std::shared_ptr<const void> get(std::string_view path, std::type_index type);
}  // namespace detail

// A later registration of the path replaces the earlier one.
template <class T>
void Register(std::string path, std::shared_ptr<const T> asset) {
    detail::put(std::move(path), std::type_index(typeid(T)), std::move(asset));
}

// The asset at `path`, or null (logged) when there is none of that type. Main thread only.
template <class T>
std::shared_ptr<const T> Load(std::string_view path) {
    return std::static_pointer_cast<const T>(detail::get(path, std::type_index(typeid(T))));
}

// Forgets every registered asset.
void Clear();

}  // namespace ConfigAssets
