/*
 * Holds the settings, the quit flag and the host in use, which is never null: without a backend,
 * calls go to one that does nothing.
 */
#include "engine/system/Application.h"

#include "engine/system/Time.h"

namespace lirrow {
namespace {

Host bareHost;
Host* currentHost = &bareHost;
bool quitting = false;

}  // namespace

Application::Settings Application::settings;

bool Application::isStartingUp() { return Time::frame() <= 1; }
Host& Application::host() { return *currentHost; }
// The host isn't owned and must outlive its use here.
void Application::setHost(Host* host) { currentHost = host ? host : &bareHost; }
void Application::quit() { quitting = true; }
bool Application::isQuitting() { return quitting; }

}  // namespace lirrow
