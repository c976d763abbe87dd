namespace yumbo {

void RegisterEpisodeScreens() {}

}  // namespace yumbo
