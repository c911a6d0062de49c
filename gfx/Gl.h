#pragma once

// The one include of the GL API: OpenGL ES 3 on the desktop, WebGL2 in the browser.
#include <GLES3/gl3.h>
