#pragma once
// codec::Custom<T>: the codec of a field type that reflection does not know, brought by the layer that
// defines the type (an asset reference such as TemplateRef, an audio clip). Specialize it beside the type,
// in the header that defines it, so that every reflected field of that type sees it:
//
//   template <>
//   struct codec::Custom<TemplateRef> {
//       static void read(TemplateRef& out, const Json& in, ReadContext& ctx);   // ctx.fail on bad content
//       static Json write(const TemplateRef& value, const WriteContext& ctx);
//   };
//
// The reads and writes of FieldCodec.h use it for T, and for lists of T; the other operations (clone
// copies, remapping, FieldValue conversions) treat T as they treat any value.

namespace platform::codec {

template <typename T>
struct Custom;

}  // namespace platform::codec
