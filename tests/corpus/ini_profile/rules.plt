  [ Options ] trailing
	Color_SkyColor = "255" 
Color_Circle=$FF0000 ;x
color_zodiaccolor1=0XFFccE6

