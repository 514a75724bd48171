// The transport that posts a webhook body to Discord: libcurl on Linux,
// WinHTTP on Windows. Neither writes the address anywhere.
#pragma once

#include "writers/discord_queue.h"

#include <memory>
#include <string>

// Discord may keep a post waiting a while; a follow waits no longer for it.
inline constexpr long kDiscordPostTimeoutSeconds = 15;

std::unique_ptr<CDiscordPoster> MakeDiscordPoster(std::string strWebhookUrl);
