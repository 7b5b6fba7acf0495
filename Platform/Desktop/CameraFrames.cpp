// Qt's media backend on this desktop is GStreamer, and a camera published through PipeWire is
// read by GStreamer's PipeWire source. That source (PipeWire 0.3.65, Debian 12) takes its
// stream down and up again whenever downstream asks to renegotiate, which Qt does once as the
// camera starts; taking the stream down unmaps every buffer PipeWire lent, also the frame the
// app thread is still turning into a picture. A busy app thread at that moment read unmapped
// memory (SIGSEGV in QVideoFrame::toImage). With always-copy set, the source hands over a copy
// of each frame that lives as long as its last holder, at the cost of one copy per frame.
//
// The elements are made inside Qt's backend, out of reach of its API, so a hook on every
// GStreamer bin's "element-added" sets the property as the source joins the camera's bin,
// before it starts. Only GObject's API is used: the types are GStreamer's, found by name.
#include <glib-object.h>

#include "Platform/Desktop/CameraFrames.h"
#include "Platform/MediaModule.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <cstring>

namespace Platform {

namespace {
gboolean onElementAdded(GSignalInvocationHint *, guint n, const GValue *values, gpointer)
{
    if (n < 2 || !G_VALUE_HOLDS_OBJECT(&values[1]))
        return TRUE;
    GObject *element = G_OBJECT(g_value_get_object(&values[1]));
    if (element && std::strcmp(G_OBJECT_TYPE_NAME(element), "GstPipeWireSrc") == 0 &&
        g_object_class_find_property(G_OBJECT_GET_CLASS(element), "always-copy"))
        g_object_set(element, "always-copy", TRUE, nullptr);
    return TRUE; // stays for every later camera
}
} // namespace

void MediaImpl::keepCameraFramesOwned()
{
    static bool hooked = false;
    if (hooked)
        return;
    QMediaDevices::videoInputs(); // loads the backend, which registers GStreamer's types
    const GType bin = g_type_from_name("GstBin");
    if (!bin)
        return;            // another backend: nothing of this applies
    g_type_class_ref(bin); // the signal exists once the class does; kept for the process
    const guint added = g_signal_lookup("element-added", bin);
    if (!added)
        return;
    g_signal_add_emission_hook(added, 0, onElementAdded, nullptr, nullptr);
    hooked = true;
}

} // namespace Platform
