#pragma once
// What a reflected class's header needs: the builder declarations and GELATOWER_REFLECTED, which lets the
// class's registration (GELATOWER_REFLECT in its source file, see Reflect.h) name private fields, and the
// static reflect(StructBuilder<T>&) of a reflected plain struct.

namespace platform {

template <typename T>
class TypeBuilder;
template <typename T>
class StructBuilder;

}  // namespace platform

#define GELATOWER_REFLECTED(Type) friend void gelatowerDescribe(::platform::TypeBuilder<Type>& type);
