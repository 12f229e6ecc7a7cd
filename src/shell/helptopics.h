#pragma once
// Help topics. F1 opens the topic of the page that holds the focused control;
// a sub-page without a topic of its own falls back to the main pager's topic.
// The pages name their own topics (CalculatorPage::helpTopic).

#include <QString>

namespace help {

// The main pager's topic, also the home page's.
inline constexpr int kMainPagerTopic = 1;

// The topic of every sub-page "Související předpisy".
inline constexpr int kRegulationsTopic = 16;

// A sub-page that has a topic of its own whatever page holds it carries it
// in this property.
inline constexpr const char* kTopicProperty = "helpTopic";

// `topic` where it is one, else the main pager's.
inline int topicOrPager(int topic)
{
    return topic > 0 ? topic : kMainPagerTopic;
}

// The settings page's sub-pages "Nastavení" and "Tisk".
inline int settingsTopic(int subPage)
{
    return subPage == 0 ? 11 : subPage == 1 ? 12 : kMainPagerTopic;
}

} // namespace help
