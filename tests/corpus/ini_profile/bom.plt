[Options]
Color_SkyColor=-$10
[Options]
Color_SkyColor=1
