/*
 * Builds a table of typed OpenGL ES 3.0 function pointers from nothing but a loader, as in
 * `GlFunctions{loader}`. Each member's initialiser looks up its name through `find`, and the
 * `Address` that comes back converts itself to the member's type. One missing function throws, so
 * a table that was built is complete. The context must be current when it is built.
 */
#pragma once

// Must stand before the include: with 0 the header declares the function pointer types but not the
// functions, so a direct call such as `glClear` does not compile.
#define GL_GLES_PROTOTYPES 0
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

#include "backends/gles/GlesDevice.h"

namespace lirrow {

/// The entry points of the current context, looked up at run time so that no GL library is linked.
struct GlFunctions {
    /// Turns into a pointer to whichever function it initialises.
    struct Address {
        void* address;

        // `Function` is deduced from the member being initialised: for `clear` it is a function
        // that takes a `GLbitfield`.
        template <class Function>
        operator Function*() const {
            // Nothing checks this cast. The type and the quoted name on a member's line must
            // belong to the same function, or calls go through the wrong signature.
            return reinterpret_cast<Function*>(address);
        }
    };

    // A null from the loader becomes an exception that names the function, thrown here rather than
    // as a crash at the first call.
    Address find(const char* name) const {
        if (void* address = loader(name)) return {address};
        throw std::runtime_error(std::string("OpenGL ES 3.0 is needed, and this driver has no ") + name);
    }

    // Must stay the first member: initialisers run in the order of declaration, and those below
    // call `find`, which reads it.
    GlLoader loader;
    // Another function needs just one more line here, but it then becomes a requirement for every
    // driver, even if it is seldom called.
    PFNGLACTIVETEXTUREPROC activeTexture = find("glActiveTexture");
    PFNGLATTACHSHADERPROC attachShader = find("glAttachShader");
    PFNGLBINDBUFFERPROC bindBuffer = find("glBindBuffer");
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = find("glBindFramebuffer");
    PFNGLBINDTEXTUREPROC bindTexture = find("glBindTexture");
    // Vertex arrays are core in OpenGL ES 3.0 but not in 2.0, as are `glBlitFramebuffer` and
    // `glTexStorage2D`.
    PFNGLBINDVERTEXARRAYPROC bindVertexArray = find("glBindVertexArray");
    PFNGLBLENDFUNCPROC blendFunc = find("glBlendFunc");
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = find("glBlitFramebuffer");
    PFNGLBUFFERDATAPROC bufferData = find("glBufferData");
    PFNGLCLEARPROC clear = find("glClear");
    PFNGLCLEARCOLORPROC clearColor = find("glClearColor");
    PFNGLCOMPILESHADERPROC compileShader = find("glCompileShader");
    PFNGLCREATEPROGRAMPROC createProgram = find("glCreateProgram");
    PFNGLCREATESHADERPROC createShader = find("glCreateShader");
    PFNGLDELETEBUFFERSPROC deleteBuffers = find("glDeleteBuffers");
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = find("glDeleteFramebuffers");
    PFNGLDELETEPROGRAMPROC deleteProgram = find("glDeleteProgram");
    PFNGLDELETESHADERPROC deleteShader = find("glDeleteShader");
    PFNGLDELETETEXTURESPROC deleteTextures = find("glDeleteTextures");
    PFNGLDELETEVERTEXARRAYSPROC deleteVertexArrays = find("glDeleteVertexArrays");
    PFNGLDISABLEPROC disable = find("glDisable");
    PFNGLDRAWARRAYSPROC drawArrays = find("glDrawArrays");
    PFNGLDRAWELEMENTSPROC drawElements = find("glDrawElements");
    PFNGLENABLEPROC enable = find("glEnable");
    PFNGLENABLEVERTEXATTRIBARRAYPROC enableVertexAttribArray = find("glEnableVertexAttribArray");
    PFNGLFINISHPROC finish = find("glFinish");
    PFNGLFLUSHPROC flush = find("glFlush");
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = find("glFramebufferTexture2D");
    PFNGLGENBUFFERSPROC genBuffers = find("glGenBuffers");
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = find("glGenFramebuffers");
    PFNGLGENTEXTURESPROC genTextures = find("glGenTextures");
    PFNGLGENVERTEXARRAYSPROC genVertexArrays = find("glGenVertexArrays");
    PFNGLGETINTEGERVPROC getIntegerv = find("glGetIntegerv");
    PFNGLGETPROGRAMINFOLOGPROC getProgramInfoLog = find("glGetProgramInfoLog");
    PFNGLGETPROGRAMIVPROC getProgramiv = find("glGetProgramiv");
    PFNGLGETUNIFORMLOCATIONPROC getUniformLocation = find("glGetUniformLocation");
    PFNGLLINKPROGRAMPROC linkProgram = find("glLinkProgram");
    PFNGLREADPIXELSPROC readPixels = find("glReadPixels");
    PFNGLSHADERSOURCEPROC shaderSource = find("glShaderSource");
    PFNGLTEXPARAMETERIPROC texParameteri = find("glTexParameteri");
    PFNGLTEXSTORAGE2DPROC texStorage2D = find("glTexStorage2D");
    PFNGLTEXSUBIMAGE2DPROC texSubImage2D = find("glTexSubImage2D");
    PFNGLUNIFORM1IPROC uniform1i = find("glUniform1i");
    PFNGLUNIFORM2FPROC uniform2f = find("glUniform2f");
    PFNGLUSEPROGRAMPROC useProgram = find("glUseProgram");
    PFNGLVERTEXATTRIBPOINTERPROC vertexAttribPointer = find("glVertexAttribPointer");
    PFNGLVIEWPORTPROC viewport = find("glViewport");
};

}  // namespace lirrow
